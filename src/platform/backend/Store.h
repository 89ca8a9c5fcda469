#pragma once

#include "platform/backend/Sqlite.h"
#include "platform/backend/StoreError.h"
#include "platform/backend/Tree.h"

namespace backend {

/// The store file: one tree of values, a row for each leaf. Its top keys are "1", "2" and "3" for the
/// game's databases, and names that no database reference can reach for accounts and the game server.
/// Any number of processes may have it open. Failures throw `StoreError`.
class Store {
public:
    enum class Access { Read, Write };

    /// How long another process is waited for, unless `setPatience` says otherwise.
    static constexpr std::chrono::seconds kPatience{20};

    /// Creates the file when there is none. A damaged, foreign or newer one is refused and left as it is.
    explicit Store(const std::filesystem::path& file);

    void setPatience(std::chrono::milliseconds patience) { sql.setBusyTimeout(patience); }

    /// Runs `work` on one state of the store and commits it durably; an exception undoes all of it.
    void transact(Access access, const std::function<void()>& work);

    /// In stored form.
    Variant read(const std::string& path);
    /// The `count` children that hold the highest numbers under `orderBy`, in stored form.
    Variant readLast(const std::string& path, const std::string& orderBy, size_t count);
    void apply(const tree::Change& change);

    /// `read` and `apply` for values in any form. A bad key or value throws `std::invalid_argument`.
    Variant get(const std::string& path) { return tree::toReadForm(read(path)); }
    void set(const std::string& path, const Variant& value);

    /// Changes whenever another connection has committed.
    int64_t foreignVersion() { return sql.scalar("PRAGMA data_version").int64_value(); }

private:
    void open(const std::string& name);
    bool isBlank();
    void verify(const std::string& name);
    void createTables();
    void insert(const std::string& path, const Variant& value);

    Sqlite sql;
};

/// Random letters and digits, enough of them never to repeat.
std::string randomId();

} // namespace backend
