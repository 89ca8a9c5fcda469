#pragma once

#include "platform/backend/Variant.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

/// A connection to an SQLite file, for one thread at a time. Every failure throws `StoreError`.
class Sqlite {
public:
    using Row = std::span<Variant>;

    explicit Sqlite(const std::filesystem::path& file);

    /// Runs one statement, which is compiled once and found again by the address of `sql`.
    /// Booleans travel as blobs of one byte, so that they stay apart from integers.
    void run(const char* sql, std::initializer_list<Variant> parameters = {},
             const std::function<void(Row)>& onRow = {});
    /// The first column of the statement's last row.
    Variant scalar(const char* sql);

    void setBusyTimeout(std::chrono::milliseconds timeout);
    /// While off, closing the connection does not fold the write-ahead log into the file.
    void setCheckpointOnClose(bool enabled);
    void rollBack() noexcept;

private:
    void check(int code) const;
    sqlite3_stmt* compiled(const char* sql);

    std::string fileName;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements;
};

} // namespace backend
