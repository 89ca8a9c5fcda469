/*
 * Cuts and checks slash-joined paths, and converts values between the form that is stored and the
 * form that readers get. On the way in, Write turns vectors into maps with decimal keys and drops
 * nulls and empty maps; on the way out, toReadForm rebuilds the vectors. In between, put edits a
 * tree path by path and prunes what becomes empty, so the stored form is kept. The functions that
 * cut a path return views into it, so the text must outlive them.
 */
#include "platform/backend/Tree.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace backend::tree {
namespace {

constexpr auto npos = std::string_view::npos;

/// Only the plain decimal spelling counts: "07" and "-0" are names.
std::optional<int64_t> integerKey(std::string_view key) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // "12a" stops before its end and a number beyond 64 bits is an error, so both count as names.
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    if (key.size() > 1 && (key.starts_with('0') || key.starts_with("-0"))) return std::nullopt;
    return number;
}

// Keys are unique and each number has one spelling, so n keys that all lie below n must fill 0 to
// n-1. Keys "0" and "2" fail, as 2 is not below 2.
bool isList(const Variant::Map& children) {
    return std::ranges::all_of(children, [&](const auto& child) {
        const auto index = integerKey(child.first);
        return index && *index >= 0 && *index < std::ssize(children);
    });
}

// Two values without a number count as equal, which leaves them in key order under a stable sort.
bool numberLess(const Variant& left, const Variant& right) {
    if (!left.is_numeric() || !right.is_numeric()) return !left.is_numeric() && right.is_numeric();
    // Integers are compared as such, since a double cannot tell neighbours apart beyond 2^53.
    if (left.is_int64() && right.is_int64()) return left.int64_value() < right.int64_value();
    return left.double_value() < right.double_value();
}

} // namespace

bool isValidKey(std::string_view key) {
    constexpr std::string_view kForbidden = ".$#[]/\x7f";
    return !key.empty() && key.size() <= kMaxKeyBytes && std::ranges::none_of(key, [&](char c) {
        // Where char is signed, the bytes of non-ASCII UTF-8 are negative and would pass for
        // control characters without the cast.
        return static_cast<unsigned char>(c) < ' ' || kForbidden.find(c) != npos;
    });
}

bool isValidPath(std::string_view path) {
    // The trailing slash needs its own test: cutting "a/" leaves an empty path, which would end
    // the loop before the empty last key is seen.
    if (path.empty() || path.ends_with('/')) return false;
    for (; !path.empty(); path = withoutFirstKey(path))
        if (!isValidKey(firstKey(path))) return false;
    return true;
}

std::string join(std::string_view path, std::string_view key) {
    std::string joined;
    joined.reserve(path.size() + 1 + key.size());
    joined.append(path).append(1, '/').append(key);
    return joined;
}

std::string_view firstKey(std::string_view path) {
    return path.substr(0, path.find('/'));
}

std::string_view lastKey(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the key.
    return path.substr(path.rfind('/') + 1);
}

std::string_view withoutFirstKey(std::string_view path) {
    const size_t slash = path.find('/');
    return slash == npos ? std::string_view() : path.substr(slash + 1);
}

std::string_view withoutLastKey(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == npos ? std::string_view() : path.substr(0, slash);
}

bool isBelow(std::string_view path, std::string_view ancestor) {
    // The size test guards the index, and the slash keeps "ab" from counting as below "a".
    return path.size() > ancestor.size() && path[ancestor.size()] == '/' && path.starts_with(ancestor);
}

bool KeyOrder::operator()(std::string_view left, std::string_view right) const {
    const auto leftNumber = integerKey(left);
    const auto rightNumber = integerKey(right);
    if (leftNumber && rightNumber) return *leftNumber < *rightNumber;
    // Exactly one side is an integer here, and it goes first: "2", "10", "a".
    if (leftNumber || rightNumber) return leftNumber.has_value();
    return left < right;
}

// The pointers lead into the node, which must outlive the result and stay unchanged.
std::vector<std::pair<std::string, const Variant*>> orderedChildren(const Variant& node,
                                                                    const std::string& orderBy) {
    std::vector<std::pair<std::string, const Variant*>> children;
    for (const auto& [key, child] : node.map())
        children.emplace_back(key, &child);
    std::ranges::sort(children, KeyOrder(), [](const auto& child) { return std::string_view(child.first); });
    for (const Variant& element : node.vector())
        children.emplace_back(std::to_string(children.size()), &element);
    // The sort is stable, so children with equal numbers stay in key order.
    if (!orderBy.empty())
        std::ranges::stable_sort(children, [&](const auto& left, const auto& right) {
            return numberLess((*left.second)[orderBy], (*right.second)[orderBy]);
        });
    return children;
}

void Write::add(std::string path, const Variant& value) {
    // Depth starts at the number of slashes in the path, so the limit counts from the root of the
    // path and not from the value. The path is extended during conversion but restored by the time
    // it is moved.
    Variant stored = convert(value, path, static_cast<int>(std::ranges::count(path, '/')));
    changes.push_back({std::move(path), std::move(stored)});
}

Variant Write::convert(const Variant& value, std::string& path, int depth) {
    // Conversion goes on after a fault with null in place of the bad value, so the changes are
    // usable only while fault is None. A later fault overwrites an earlier one.
    if (depth > kMaxDepth || (value.is_double() && !std::isfinite(value.double_value()))) {
        fault = Fault::BadValue;
        return {};
    }
    if (value.type() == Variant::kTypeTimestamp) {
        // The path has grown along with the recursion, so it names this very leaf.
        stampPaths.push_back(path);
        return now;
    }
    if (!value.is_map() && !value.is_vector()) return value;

    Variant::Map children;
    const auto addChild = [&](const std::string& key, const Variant& child) {
        if (!isValidKey(key)) fault = Fault::BadKey;
        const size_t length = path.size();
        path.append(1, '/').append(key);
        Variant stored = convert(child, path, depth + 1);
        path.resize(length);
        // Dropping nulls can leave gaps: [5, null, 7] is stored under "0" and "2" and comes back
        // as a map. The hint affects speed only, not the order.
        if (!stored.is_null()) children.emplace_hint(children.end(), key, std::move(stored));
    };
    for (const auto& [key, child] : value.map())
        addChild(key, child);
    for (size_t i = 0; i < value.vector().size(); ++i)
        addChild(std::to_string(i), value.vector()[i]);
    // An emptied map turns into null, so the caller one level up drops it too.
    return children.empty() ? Variant() : Variant(std::move(children));
}

// Yields one change for each timestamp leaf, meant to replace the placeholder that convert stored
// there.
std::vector<Change> Write::stamps(int64_t time) const {
    std::vector<Change> resolved;
    for (const std::string& path : stampPaths)
        resolved.push_back({path, time});
    return resolved;
}

Variant toReadForm(Variant stored) {
    if (!stored.is_map()) return stored;
    Variant::Map& children = stored.mutable_map();
    // Children are converted before their parent, so vectors nested in vectors are rebuilt as
    // well.
    for (auto& [key, child] : children)
        if (child.is_map()) child = toReadForm(std::move(child));
    if (!isList(children)) return stored;

    Variant::Vector elements(children.size());
    // isList has proved that every key is an integer within range, so the dereference and the
    // index hold, and each element is filled once.
    for (auto& [key, child] : children)
        elements[static_cast<size_t>(*integerKey(key))] = std::move(child);
    return elements;
}

const Variant& find(const Variant& node, std::string_view path) {
    return path.empty() ? node : find(node[firstKey(path)], withoutFirstKey(path));
}

void put(Variant& node, std::string_view path, Variant value) {
    if (path.empty()) {
        node = std::move(value);
        return;
    }
    // Below a node that is no map there is nothing to delete, and a plain value must survive the
    // attempt.
    if (value.is_null() && !node.is_map()) return;

    Variant::Map& children = node.mutable_map();
    const auto child = children.try_emplace(std::string(firstKey(path))).first;
    put(child->second, withoutFirstKey(path), std::move(value));
    // Pruning runs as the recursion returns. Putting null at "a/b" into a tree that holds only
    // that leaf erases "b", turns "a" into null, erases it in turn and leaves the node null.
    if (child->second.is_null()) children.erase(child);
    if (children.empty()) node = Variant();
}

} // namespace backend::tree
