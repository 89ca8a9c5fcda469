#pragma once

#include "platform/backend/Sqlite.h"

#include <filesystem>

/// Damage of the kind that a few flipped bits leave: the rows and their index no longer agree. Every page
/// is still well formed, so it shows only to the full check, or to a write that touches a number.
inline void spoilIndex(const std::filesystem::path& storeFile) {
    backend::Sqlite sql(storeFile);
    const int64_t version = sql.scalar("PRAGMA schema_version").int64_value();
    sql.run("PRAGMA writable_schema = ON");
    sql.run("UPDATE sqlite_master SET sql = 'CREATE INDEX numbers ON leaves (value, field) "
            "WHERE field IS NOT NULL' WHERE name = 'numbers'");
    // A running game reads the schema again only when the version has moved.
    sql.run(("PRAGMA schema_version = " + std::to_string(version + 1)).c_str());
}
