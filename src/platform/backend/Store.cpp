/*
 * Keeps a tree of values as rows of one table, each row holding a full path and a plain value,
 * while inner nodes exist only as prefixes of paths. Changes go through apply, which clears
 * whatever the new value replaces, and insert, which splits maps into leaves; read and readLast
 * put leaves together again with tree::put. Opening sets up a blank file and then verifies it.
 * Reads and changes start no transaction themselves, so callers that need several steps to be
 * atomic wrap them in transact.
 */
#include "platform/backend/Store.h"

#include <random>
#include <thread>

namespace backend {
namespace {

// Both are repeated in the statements of createTables, which cannot take parameters.
constexpr int64_t kApplicationId = 0x44697368;
constexpr int64_t kFormatVersion = 1;

// Returns its argument so that it can run inside the constructor's initialiser, before the
// connection opens the file.
const std::filesystem::path& withFolderCreated(const std::filesystem::path& file) {
    std::error_code ignored; // Opening the file reports it.
    std::filesystem::create_directories(file.parent_path(), ignored);
    return file;
}

/// Names "the value `key` of the children of `list`", which is what an ordered query looks up.
std::string fieldName(std::string_view list, std::string_view key) {
    return tree::join(list, key);
}

// The paths below a node lie between these two, as '0' follows '/'.
std::string subtreeStart(const std::string& path) {
    // For "1/a" the bounds are "1/a/" and "1/a0": "1/a/b" lies between them, while "1/a-b" sorts
    // before and "1/ab" after.
    return path + '/';
}
std::string subtreeEnd(const std::string& path) {
    return path + '0';
}

} // namespace

Store::Store(const std::filesystem::path& file) : sql(withFolderCreated(file)) {
    // Stays off until verify has passed, so that closing a refused file does not fold its log into
    // it.
    sql.setCheckpointOnClose(false);
    setPatience(kPatience);
    // SQLite does not wait when two processes set up a new file at the same moment.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Each round starts open from the beginning. That is harmless, because a file that has been
    // set up is no longer blank and goes straight to verify.
    for (;;) {
        try {
            open(file.string());
            return;
        } catch (const StoreError& error) {
            if (error.kind != StoreError::Busy || std::chrono::steady_clock::now() > deadline) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

void Store::open(const std::string& name) {
    // This setting belongs to the connection, not the file, so every opening needs it. In WAL mode
    // it syncs the log at each commit.
    sql.run("PRAGMA synchronous = FULL");
    if (isBlank()) {
        // SQLite cannot enter WAL mode inside a transaction, so this comes before transact. The
        // file remembers the mode.
        sql.run("PRAGMA journal_mode = WAL");
        transact(Access::Write, [this] {
            // Another process may have created the tables after the first look; only under the
            // write lock is the answer final.
            if (isBlank()) createTables();
        });
    }
    verify(name);
    sql.setCheckpointOnClose(true);
}

bool Store::isBlank() {
    return sql.scalar("SELECT count(*) FROM sqlite_master") == 0 && sql.scalar("PRAGMA user_version") == 0;
}

void Store::verify(const std::string& name) {
    // Comes before the version check, as the version number of a foreign file means nothing here.
    if (sql.scalar("PRAGMA application_id") != kApplicationId)
        throw StoreError(StoreError::Damaged, name + ": not a store of this game");
    if (sql.scalar("PRAGMA user_version").int64_value() > kFormatVersion)
        throw StoreError(StoreError::TooNew, name + ": written by a newer version of the game");
    // The full check also compares the index with the rows: a few flipped bits there pass the quick one,
    // and would fail the first save that touches them, deep into the session.
    if (sql.scalar("PRAGMA integrity_check(1)") != "ok")
        throw StoreError(StoreError::Damaged, name + ": the file is damaged");
}

void Store::createTables() {
    // Without a rowid the rows lie in path order, so a subtree is one contiguous range. The value
    // column has no type, so SQLite stores values as they were bound.
    sql.run("CREATE TABLE leaves (path TEXT PRIMARY KEY, field TEXT, value) WITHOUT ROWID");
    // Holds only leaves with a number. As SQLite appends the path to each entry, readLast can walk
    // it backwards without sorting.
    sql.run("CREATE INDEX numbers ON leaves (field, value) WHERE field IS NOT NULL");
    sql.run("PRAGMA application_id = 0x44697368");
    sql.run("PRAGMA user_version = 1");
    insert("store/id", randomId());
}

void Store::transact(Access access, const std::function<void()>& work) {
    try {
        // IMMEDIATE takes the write lock at the start. A plain BEGIN that reads first can fail at
        // its first write if another process has committed meanwhile.
        sql.run(access == Access::Write ? "BEGIN IMMEDIATE" : "BEGIN");
        work();
        sql.run("COMMIT");
    } catch (...) {
        // Also reached when COMMIT fails. Calls must not be nested: the inner BEGIN would fail and
        // this would undo the outer work.
        sql.rollBack();
        throw;
    }
}

Variant Store::read(const std::string& path) {
    Variant node;
    // A path has either a row of its own or rows below it, never both, because apply removes the
    // other kind. One of these two queries therefore finds nothing.
    sql.run("SELECT value FROM leaves WHERE path = ?", {path},
            [&](Sqlite::Row row) { node = std::move(row[0]); });
    sql.run("SELECT path, value FROM leaves WHERE path > ? AND path < ?",
            {subtreeStart(path), subtreeEnd(path)}, [&](Sqlite::Row row) {
                tree::put(node, std::string_view(row[0].string_value()).substr(path.size() + 1),
                          std::move(row[1]));
            });
    return node;
}

Variant Store::readLast(const std::string& path, const std::string& orderBy, size_t count) {
    std::vector<std::string> best;
    // With path "1/scores" and orderBy "points" the field is "1/scores/points". A matching row
    // "1/scores/bob/points" loses its last key and names the child "1/scores/bob".
    sql.run("SELECT path FROM leaves WHERE field = ? ORDER BY value DESC, path DESC LIMIT ?",
            {fieldName(path, orderBy), count},
            [&](Sqlite::Row row) { best.emplace_back(tree::withoutLastKey(row[0].string_value())); });

    Variant result;
    if (best.size() == count) {
        for (const std::string& child : best)
            tree::put(result, tree::lastKey(child), read(child));
        return result;
    }
    // Too few children have the number; those without it fill the result up.
    const Variant node = read(path);
    const auto children = tree::orderedChildren(node, orderBy);
    // Children without the number come first in this order, so the last ones are wanted: of 5
    // children with count 3, it starts at 2. The min keeps the subtraction from wrapping when
    // there are fewer.
    for (size_t i = children.size() - std::min(count, children.size()); i < children.size(); ++i)
        tree::put(result, children[i].first, *children[i].second);
    return result;
}

void Store::apply(const tree::Change& change) {
    const auto removeLeaf = [this](std::string_view path) {
        sql.run("DELETE FROM leaves WHERE path = ?", {std::string(path)});
    };
    removeLeaf(change.path);
    sql.run("DELETE FROM leaves WHERE path > ? AND path < ?",
            {subtreeStart(change.path), subtreeEnd(change.path)});
    // A null value is a deletion, which is complete here.
    if (change.value.is_null()) return;

    // A plain value cannot have children, so writing "1/a/b" removes any leaf at "1/a" and "1".
    for (auto above = tree::withoutLastKey(change.path); !above.empty(); above = tree::withoutLastKey(above))
        removeLeaf(above);
    insert(change.path, change.value);
}

void Store::insert(const std::string& path, const Variant& value) {
    // Only leaves get rows, so an empty map would write nothing.
    if (value.is_map()) {
        for (const auto& [key, child] : value.map())
            insert(tree::join(path, key), child);
        return;
    }
    // Stays null for anything but a number, which keeps the row out of the index. A number at
    // "1/scores/bob/points" gets "1/scores/points", dropping the child's key.
    Variant field;
    if (value.is_numeric())
        field = fieldName(tree::withoutLastKey(tree::withoutLastKey(path)), tree::lastKey(path));
    sql.run("INSERT INTO leaves VALUES (?, ?, ?)", {path, field, value});
}

void Store::set(const std::string& path, const Variant& value) {
    tree::Write write(0);
    write.add(path, value);
    if (!tree::isValidPath(path) || write.fault == tree::Write::Fault::BadKey)
        throw std::invalid_argument("a key must not be empty or hold . $ # [ ] / or a control character");
    if (write.fault != tree::Write::Fault::None)
        throw std::invalid_argument("the value is nested too deeply or holds a number that is not finite");
    // Reached only when all checks have passed, so a refused value leaves the store untouched. The
    // single add produced exactly one change.
    apply(write.changes.front());
}

std::string randomId() {
    // I, O, l, o, 0 and 1 are absent. The remaining 56 characters give 20 places about 116 bits.
    constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
    constexpr size_t kLength = 20;
    std::random_device source;
    std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
    std::string id(kLength, ' ');
    for (char& letter : id)
        letter = kLetters[pick(source)];
    return id;
}

} // namespace backend
