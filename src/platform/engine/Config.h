#pragma once

#include <map>
#include <string>

/// How this installation is set up: addresses, the device's language, the developer switch.
/// The keys and their defaults stand in content/settings.conf; a "settings.conf" in the player's
/// directory overrides them, and the command line overrides both.
class Config {
public:
    static Config& get();

    /// An unknown key reads "", 0 or false.
    std::string getString(const std::string& key) const;
    int getInt(const std::string& key) const;
    bool getBool(const std::string& key) const;
    void set(const std::string& key, const std::string& value);

    /// Takes over the "key = value" lines of a file, if there is one. Other lines are logged and skipped.
    void merge(const std::string& path);

private:
    std::map<std::string, std::string> m_values;
};
