#pragma once

#include <map>
#include <string>

/// The player's local choices (language, volumes, sort orders), kept in the writable directory.
/// Changes are written at the end of the frame that makes them.
class Settings {
public:
    static Settings* getInstance();

    /// A missing key, or a value that is not of the type asked for, gives the fallback.
    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;

    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    /// Writes pending changes now.
    void flush();

    /// Reads the file of the current writable directory. A damaged file is set aside.
    void load();

private:
    std::map<std::string, std::string> m_values;
    std::string m_path;
    bool m_dirty = false;
};
