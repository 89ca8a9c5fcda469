/*
 * Works out the device's language, country and script from the settings first and the environment
 * second, with one pattern to read locale names from both.
 */
#include "platform/activity/Locale.h"

#include "platform/engine/Config.h"

#include <cstdlib>
#include <regex>

namespace activity {
namespace {

std::string environmentLocale() {
    // The first variable that is set and not empty wins, so LC_ALL overrides LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

// The matches point into `name`, which has to outlive `parts`.
bool matchLocale(const std::string& name, std::smatch& parts) {
    // "zh-Hant_TW.UTF-8" splits into zh, Hant and TW. "C" and "english" do not match.
    static const std::regex pattern("^([a-z]{2,3})(?:[-_]([A-Z][a-z]{3}))?(?:[-_]([A-Z]{2}))?(?:$|[.@])");
    return std::regex_search(name, parts, pattern);
}

} // namespace

bool isLocaleName(const std::string& name) {
    std::smatch parts;
    return matchLocale(name, parts);
}

Locale parseLocale(const std::string& name) {
    std::smatch parts;
    if (!matchLocale(name, parts)) return {};
    const std::string country = parts[3];
    // A written script outranks the country: "zh_TW" is traditional, "zh-Hans_TW" is not.
    const bool traditional =
        parts[2].matched ? parts[2] == "Hant" : country == "TW" || country == "HK" || country == "MO";
    return {parts[1], country, traditional};
}

Locale deviceLocale() {
    const Locale system = parseLocale(environmentLocale());
    const std::string language = Config::get().getString("language");
    Locale locale = language.empty() ? system : parseLocale(language);
    // The first country that is not empty wins, and "US" ends the search at the latest. With
    // language "ko", no country setting and the environment at "de_DE.UTF-8", the result is ko
    // with DE.
    for (const std::string& country :
         {Config::get().getString("country"), locale.country, system.country, std::string("US")}) {
        locale.country = country;
        if (!country.empty()) break;
    }
    return locale;
}

} // namespace activity
