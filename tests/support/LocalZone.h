#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

/// Sets the device's time zone for as long as it lives, then puts the earlier one back. Give a POSIX zone
/// such as "JST-9" (nine hours ahead of UTC, no summer time), which needs no zone database.
class LocalZone {
public:
    explicit LocalZone(const char* zone) {
        if (const char* current = std::getenv("TZ")) earlier = current;
        setenv("TZ", zone, 1);
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;
    ~LocalZone() {
        if (earlier)
            setenv("TZ", earlier->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> earlier;
};
