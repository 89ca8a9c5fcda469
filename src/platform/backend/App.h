#pragma once

#include "platform/backend/Auth.h"
#include "platform/backend/Database.h"

#include <array>

namespace backend {

constexpr int kTreeCount = 3;

/// The game's handle on the running `Backend`. Once that has stopped, everything reached through the
/// App is still safe to call and does nothing.
class App {
public:
    /// Never null, even when no backend runs or its store could not be opened.
    static std::unique_ptr<App> Create();

    /// The URL that the settings give to tree 1, 2 or 3.
    const std::string& databaseUrl(int tree) const { return urls.at(tree - 1); }

private:
    friend class Auth;
    friend class Database;
    App() = default;

    bool connected = false;
    Auth auth;
    std::array<Database, kTreeCount> databases;
    std::array<std::string, kTreeCount> urls;
};

enum Availability {
    kAvailabilityAvailable = 0,
    kAvailabilityUnavailableUpdateRequired = 5, ///< The store was written by a newer version.
    kAvailabilityUnavailableOther = 7,
};

/// Why the services cannot be used, if they cannot.
Availability CheckAvailability();

} // namespace backend
