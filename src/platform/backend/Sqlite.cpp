/*
 * Wraps one SQLite connection and turns its result codes into exceptions. A call to run takes a
 * compiled statement from the cache, binds the parameters, steps through the rows and hands each
 * to the callback, then resets the statement on the way out. Values cross between Variant and
 * SQLite's column types through bindValue and columnValue. A code that check finds to be a failure
 * becomes a StoreError, whose kind lets callers tell a busy file from a broken one.
 */
#include "platform/backend/Sqlite.h"

#include "platform/backend/StoreError.h"

#include <sqlite3.h>

namespace backend {
namespace {

StoreError::Kind errorKind(int code) {
    // Extended codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT, 517, is masked
    // to 5, which is SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL: return StoreError::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT: return StoreError::Damaged; // Every write first removes what it replaces.
    default: return StoreError::Unwritable;
    }
}

int bindValue(sqlite3_stmt* statement, int index, const Variant& value) {
    switch (value.type()) {
    case Variant::kTypeInt64: return sqlite3_bind_int64(statement, index, value.int64_value());
    case Variant::kTypeDouble: return sqlite3_bind_double(statement, index, value.double_value());
    case Variant::kTypeBool:
        return sqlite3_bind_blob(statement, index, value.bool_value() ? "1" : "0", 1, SQLITE_STATIC);
    case Variant::kTypeString:
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the value must stay
        // alive while the statement is stepped. The parameter list of run does.
        return sqlite3_bind_text64(statement, index, value.string_value().data(), value.string_value().size(),
                                   SQLITE_STATIC, SQLITE_UTF8);
    default: return sqlite3_bind_null(statement, index);
    }
}

std::string columnBytes(sqlite3_stmt* statement, int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
    // SQLite returns a null pointer for a value of no bytes, which becomes the empty string.
    // Taking the length from SQLite keeps zero bytes inside a value.
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement, index))) : "";
}

Variant columnValue(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, index);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: return columnBytes(statement, index);
    case SQLITE_BLOB: return columnBytes(statement, index) == "1";
    default: return {};
    }
}

} // namespace

Sqlite::Sqlite(const std::filesystem::path& file)
    : fileName(file.string()), connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    // An absolute path is never taken for one of SQLite's special names.
    const int code =
        sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &opened,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands out a connection even when opening fails. Taking ownership before the
    // check lets it be closed when check throws.
    connection.reset(opened);
    check(code);
}

void Sqlite::run(const char* sql, std::initializer_list<Variant> parameters,
                 const std::function<void(Row)>& onRow) {
    sqlite3_stmt* statement = compiled(sql);
    // Also resets when a bind, a step or the callback throws. A statement left halfway would keep
    // its read open and could not be bound again.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAtExit(statement, sqlite3_reset);

    int index = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const Variant& parameter : parameters)
        check(bindValue(statement, ++index, parameter));

    // One buffer serves all rows. The callback may move values out of it, but must not keep the
    // span.
    Variant::Vector row(static_cast<size_t>(sqlite3_column_count(statement)));
    for (int code; (code = sqlite3_step(statement)) != SQLITE_DONE;) {
        if (code != SQLITE_ROW) check(code);
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = columnValue(statement, static_cast<int>(i));
        if (onRow) onRow(row);
    }
}

Variant Sqlite::scalar(const char* sql) {
    // Stays null when the statement yields no row.
    Variant value;
    run(sql, {}, [&](Row row) { value = std::move(row[0]); });
    return value;
}

void Sqlite::setBusyTimeout(std::chrono::milliseconds timeout) {
    sqlite3_busy_timeout(connection.get(), static_cast<int>(timeout.count()));
}

void Sqlite::setCheckpointOnClose(bool enabled) {
    // SQLite's switch is the negative one, so enabling the checkpoint passes 0.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

void Sqlite::rollBack() noexcept {
    // Some errors make SQLite roll back by itself. Autocommit is then on again, and another
    // ROLLBACK would only fail.
    if (!sqlite3_get_autocommit(connection.get()))
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Sqlite::check(int code) const {
    if (code != SQLITE_OK) throw StoreError(errorKind(code), fileName + ": " + sqlite3_errstr(code));
}

sqlite3_stmt* Sqlite::compiled(const char* sql) {
    // The key is the pointer, not the text, so pass string literals: a buffer refilled with other
    // SQL would find the old statement.
    if (const auto found = statements.find(sql); found != statements.end()) return found->second.get();
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    // The map is declared after the connection and so destroyed before it, as sqlite3_close
    // refuses to close while statements exist.
    statements.try_emplace(sql, statement, sqlite3_finalize);
    return statement;
}

} // namespace backend
