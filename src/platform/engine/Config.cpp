/*
 * Holds settings as text by key and converts them when they are read. The first call of get loads
 * the defaults from the asset directory; later merges and calls of set overwrite single keys, so
 * the last writer wins.
 */
#include "platform/engine/Config.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

#include <charconv>
#include <sstream>

namespace {

std::string trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

} // namespace

Config& Config::get() {
    static Config instance = [] {
        Config defaults;
        defaults.merge(files::assetRoot() + "/settings.conf");
        return defaults;
    }();
    return instance;
}

std::string Config::getString(const std::string& key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? "" : found->second;
}

int Config::getInt(const std::string& key) const {
    const std::string text = getString(key);
    int value = 0;
    // Text that does not begin with a number leaves 0, and "12px" reads as 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool Config::getBool(const std::string& key) const {
    const std::string text = getString(key);
    return text == "true" || text == "1" || text == "yes" || text == "on";
}

void Config::set(const std::string& key, const std::string& value) {
    m_values[key] = value;
}

void Config::merge(const std::string& path) {
    std::istringstream lines(files::read(path).value_or(""));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line = trimmed(line);
        // Only a # at the start makes a comment; behind a value it belongs to the value.
        if (line.empty() || line.starts_with('#')) continue;
        // The first = divides the line, so a value may contain more of them: "a = b=c" sets a to
        // "b=c".
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            logError("%s:%d: expected \"key = value\"", path.c_str(), number);
        else
            set(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
    }
}
