#pragma once

#include "platform/backend/Variant.h"

/// Paths, and values in their stored form: maps and plain values only, no null child, no empty map.
namespace backend::tree {

constexpr size_t kMaxKeyBytes = 768;
constexpr int kMaxDepth = 32;

bool isValidKey(std::string_view key);
/// One or more valid keys joined by '/'.
bool isValidPath(std::string_view path);

std::string join(std::string_view path, std::string_view key);
std::string_view firstKey(std::string_view path);
std::string_view lastKey(std::string_view path);
/// Both are empty for a path of one key.
std::string_view withoutFirstKey(std::string_view path);
std::string_view withoutLastKey(std::string_view path);
/// True when `path` lies strictly below `ancestor`.
bool isBelow(std::string_view path, std::string_view ancestor);

/// Integer keys first, by value; then the others by their bytes.
struct KeyOrder {
    bool operator()(std::string_view left, std::string_view right) const;
};

/// The children of a map or the elements of a vector, in key order; with `orderBy`, in the order of the
/// number that each holds under that key, those without one first.
std::vector<std::pair<std::string, const Variant*>> orderedChildren(const Variant& node,
                                                                    const std::string& orderBy = {});

/// Replaces the node at `path` by `value`, which is in stored form.
struct Change {
    std::string path;
    Variant value;
};

/// Checks values and collects them in stored form, as one write.
class Write {
public:
    enum class Fault { None, BadKey, BadValue };

    /// `now` stands in for server timestamps until the store resolves them.
    explicit Write(int64_t now) : now(now) {}

    /// `path` is taken as valid.
    void add(std::string path, const Variant& value);
    /// Sets every server timestamp of the write to `time`.
    std::vector<Change> stamps(int64_t time) const;

    std::vector<Change> changes;
    Fault fault = Fault::None;

private:
    Variant convert(const Variant& value, std::string& path, int depth);

    int64_t now;
    std::vector<std::string> stampPaths;
};

/// The form that readers get: maps keyed 0 to n-1 become vectors.
Variant toReadForm(Variant stored);

/// An empty path is the node itself.
const Variant& find(const Variant& node, std::string_view path);
void put(Variant& node, std::string_view path, Variant value);

} // namespace backend::tree
