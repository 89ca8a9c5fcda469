/*
 * Maps the current language to the font's Han script; languages other than Japanese and the two
 * Chinese ones all take the Korean script.
 */
#include "shell/Script.h"

#include "platform/engine/Font.h"
#include "state/TextData.h"

void applyScriptOfLanguage() {
    switch (TextData::getInstance()->getCurrentLang()) {
    case languageType::Japanese: return Font::setScript(Font::Script::Japanese);
    case languageType::SimplifiedChinese: return Font::setScript(Font::Script::SimplifiedChinese);
    case languageType::TraditionalChinese: return Font::setScript(Font::Script::TraditionalChinese);
    default: return Font::setScript(Font::Script::Korean);
    }
}
