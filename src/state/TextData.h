#pragma once

#include "state/TextFormat.h"

#include <string>

/// The languages, as kept in the local settings.
namespace languageType {
constexpr int Korean = 0;
constexpr int English = 1;
constexpr int Japanese = 2;
constexpr int SimplifiedChinese = 3;
constexpr int TraditionalChinese = 4;
constexpr int German = 5;
constexpr int Spanish = 6;
constexpr int Count = 7;
} // namespace languageType

/// The current language and its texts.
class TextData {
public:
    static TextData* getInstance();

    /// Takes the player's choice from the settings, or else follows the device.
    void initLanguage();
    int getCurrentLang() const { return currentLang; }
    /// Stores the choice and loads its texts. Labels already on screen keep their old words.
    void setCurrentLang(int language);

    /// Empty, and reported as missing content, when there is no such text. An object's name has its own id.
    std::string getTextById(int textId) const;
    /// For texts that may rightly be absent.
    bool hasText(int textId) const;

    bool isEnglish() const { return currentLang == languageType::English; }
    bool isJapanese() const { return currentLang == languageType::Japanese; }
    bool isGerman() const { return currentLang == languageType::German; }
    bool isSpanish() const { return currentLang == languageType::Spanish; }

    /// A language's name in that language.
    static std::string getCurrentLangText(int language);
    /// A language's column in the text tables; empty for an unknown language.
    static std::string_view getColumn(int language);
    static const char* getFont() { return "KaiGenGothicKR-Bold.ttf"; }

private:
    TextData() { initLanguage(); }

    int currentLang = languageType::English;
};

/// A text in the current language: `tr(Text::Ok)`, `tr(dishId)`.
std::string tr(int textId);

/// A text with its placeholders filled (see formatText): `tr(Text::Buy, price)`.
template <typename... Arguments>
std::string tr(int textId, const Arguments&... arguments) {
    return formatText(tr(textId), arguments...);
}

namespace GameUtil {
/// The text table of the current language.
std::string getTextDataFileName();
/// The language for a device that is set to Chinese, by its script.
int getChineseLangType();
} // namespace GameUtil
