/*
 * Decides the current language, from the stored choice or else from the device, and fetches texts
 * in it from GameData. The language is settled when the instance is first made and again by
 * initLanguage, and it is always a valid index into kLanguages.
 */
#include "state/TextData.h"

#include "platform/engine/Config.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "state/Internals.h"
#include "state/SettingKeys.h"
#include "state/StateHost.h"

namespace {

struct Language {
    std::string_view deviceCode;
    const char* file;
    std::string_view column;
    const char* ownName;
};

/// By languageType.
constexpr Language kLanguages[languageType::Count] = {
    {"ko", "text_data.json", "kor", "한국어"},
    {"en", "text_data_eng.json", "eng", "English"},
    {"ja", "text_data_jpn.json", "jpn", "日本語"},
    {"zh-Hans", "text_data_cns.json", "cns", "中文(简体)"},
    {"zh-Hant", "text_data_cnt.json", "cnt", "中文(繁体)"},
    {"de", "text_data_de.json", "de", "Deutsch"},
    {"es", "text_data_sp.json", "sp", "Español"},
};

// Outside the known range on purpose: isKnown rejects it, and initLanguage turns to the device.
constexpr int kFollowDevice = -1;

bool isKnown(int language) {
    return language >= 0 && language < languageType::Count;
}

// A language set in Config goes before the host's. Codes must match the table exactly, and one
// without a match, such as "pt", gives English.
int deviceLanguage() {
    std::string code = Config::get().getString("language");
    if (code.empty()) code = StateHost::get().getLangCode();
    // The script of a Chinese device is the activity's to say, whatever the code.
    if (code.starts_with("zh")) return GameUtil::getChineseLangType();
    for (int language = 0; language < languageType::Count; ++language)
        if (code == kLanguages[language].deviceCode) return language;
    return languageType::English;
}

} // namespace

// The first call runs initLanguage, so a host installed later is not asked until initLanguage runs
// again.
TextData* TextData::getInstance() {
    static TextData instance;
    return &instance;
}

void TextData::initLanguage() {
    const int chosen = Settings::getInstance()->getInt(SettingKey::Language, kFollowDevice);
    currentLang = isKnown(chosen) ? chosen : deviceLanguage();
}

void TextData::setCurrentLang(int language) {
    // Stored first because initLanguage reads it back. An unknown number is stored as well and
    // means following the device.
    Settings::getInstance()->setInt(SettingKey::Language, language);
    Settings::getInstance()->flush();
    initLanguage();
    loadTextTable(*GameData::getInstance());
}

std::string TextData::getTextById(int textId) const {
    std::string text = GameData::getInstance()->getText(currentLang, textId);
    // A text that exists but is empty is not reported, only an id without a record.
    if (text.empty() && !hasText(textId)) reportMissing("text", std::to_string(textId));
    return text;
}

bool TextData::hasText(int textId) const {
    return !GameData::getInstance()->checkJsonVauleEnd(StaticDataDocument::Text, textId);
}

std::string TextData::getCurrentLangText(int language) {
    return isKnown(language) ? kLanguages[language].ownName : "";
}

std::string_view TextData::getColumn(int language) {
    return isKnown(language) ? kLanguages[language].column : "";
}

std::string tr(int textId) {
    return TextData::getInstance()->getTextById(textId);
}

std::string GameUtil::getTextDataFileName() {
    // Needs no range check, as initLanguage lets only known languages through.
    return kLanguages[TextData::getInstance()->getCurrentLang()].file;
}

int GameUtil::getChineseLangType() {
    switch (StateHost::get().getChineseScript()) {
    case 0: return languageType::SimplifiedChinese;
    case 1: return languageType::TraditionalChinese;
    default: return languageType::English;
    }
}
