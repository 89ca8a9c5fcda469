/*
 * Keeps the settings as text in a map and mirrors them in a JSON file. load sets the path and
 * replaces the map; until then flush does nothing. The setters end in setString, which marks the
 * map as changed only when a value differs, so flush can be called every frame at little cost.
 */
#include "platform/engine/Settings.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include <charconv>
#include <cstdio>
#include <utility>

Settings* Settings::getInstance() {
    static Settings instance;
    return &instance;
}

int Settings::getInt(const std::string& key, int fallback) const {
    const std::string text = getString(key);
    const char* end = text.data() + text.size();
    int value = 0;
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits an int: "12" gives 12, while "12px" gives the
    // fallback.
    return result.ec == std::errc{} && result.ptr == end ? value : fallback;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    return getInt(key, fallback) != 0;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? fallback : found->second;
}

void Settings::setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void Settings::setBool(const std::string& key, bool value) {
    setInt(key, value);
}

void Settings::setString(const std::string& key, const std::string& value) {
    // try_emplace leaves an existing entry alone, so its old value can still be compared.
    const auto [entry, isNew] = m_values.try_emplace(key, value);
    if (!isNew && entry->second == value) return;
    entry->second = value;
    m_dirty = true;
}

void Settings::remove(const std::string& key) {
    if (m_values.erase(key) > 0) m_dirty = true;
}

void Settings::flush() {
    // After a failure the next frame tries again.
    if (m_path.empty() || !(m_dirty || files::hasBackgroundWriteFailed(m_path))) return;
    // Cleared before the outcome is known; hasBackgroundWriteFailed brings a failed write back
    // here.
    m_dirty = false;
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : m_values) {
        writer.String(key);
        writer.String(value);
    }
    writer.EndObject();
    files::writeInBackground(m_path, {buffer.GetString(), buffer.GetSize()});
}

void Settings::load() {
    m_path = files::writablePath() + "preferences.json";
    m_values.clear();
    m_dirty = false;
    const auto bytes = files::read(m_path);
    if (!bytes) return;

    rapidjson::Document document;
    // The iterative parser keeps deeply nested input from using up the call stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(*bytes).HasParseError() || !document.IsObject()) {
        const std::string aside = m_path + ".damaged";
        // Moved away so that the next flush does not write over it. The map stays empty, and
        // getters give their fallbacks.
        std::rename(m_path.c_str(), aside.c_str());
        return logError("the preferences are damaged; they were set aside as %s", aside.c_str());
    }
    for (const auto& member : document.GetObject())
        if (member.value.IsString()) m_values[member.name.GetString()] = member.value.GetString();
}
