#pragma once

#include <string>

namespace activity {

struct Locale {
    std::string language = "en";
    std::string country;
    bool traditionalScript = false;
};

/// Reads names such as "de", "ko_KR.UTF-8", "zh-Hant" and "zh_TW". Anything else, "C" included, is English.
Locale parseLocale(const std::string& name);
/// Whether `parseLocale` understands the name, rather than falling back on English.
bool isLocaleName(const std::string& name);

/// The settings "language" and "country", or else what the environment says.
Locale deviceLocale();

} // namespace activity
