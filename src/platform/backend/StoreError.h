#pragma once

#include <stdexcept>
#include <string>

namespace backend {

/// Why the store file could not be opened, read or written.
struct StoreError : std::runtime_error {
    enum Kind {
        Busy,       ///< Another process holds it; worth waiting for.
        Unwritable, ///< The disk is full or refuses the file.
        Damaged,
        TooNew,
    };

    StoreError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}

    Kind kind;
};

} // namespace backend
