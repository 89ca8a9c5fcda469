/*
 * Shows one button for each language and applies the choice at once. The button tags carry the
 * language number, offset by a constant, so building, marking and clicking must all use the same
 * offset. A choice is stored first, then the font and the marks follow, and last the scene is
 * replaced.
 */
#include "shell/SelectLanguagePopup.h"

#include "restaurant/GameScene.h"
#include "shell/Script.h"
#include "state/TextData.h"
#include "text/shell.h"

namespace {
constexpr int kFirstLanguageTag = 3;
}

bool SelectLanguagePopup::init() {
    if (!CommonPopup::init()) return false;
    addWindow("popup_inven.png", Text::OptionLanguage);
    // The buttons fill two columns from here: language 3 lands in column 1, row 1, which is 300 to
    // the right and 90 down.
    const Vec2 first{frameSize().width / 2 - 150, frameSize().height - 110};
    for (int language = 0; language < languageType::Count; ++language)
        addMenuButton({"button_gacha02.png", "button_gacha01.png"}, kFirstLanguageTag + language,
                      first + Vec2{300 * (language % 2), -90 * (language / 2)},
                      TextData::getCurrentLangText(language), ui::white(22).outlined(Color::Black));
    markCurrentLanguage();
    return true;
}

void SelectLanguagePopup::markCurrentLanguage() {
    for (int language = 0; language < languageType::Count; ++language) {
        auto* button = mainMenu->getChildByTag<MenuItem>(kFirstLanguageTag + language);
        language == TextData::getInstance()->getCurrentLang() ? button->selected() : button->unselected();
    }
}

void SelectLanguagePopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) return close();
    const int language = item->getTag() - kFirstLanguageTag;
    if (language < 0 || language >= languageType::Count) return;
    TextData::getInstance()->setCurrentLang(language);
    // Must come after the language is stored, because it reads it back from TextData.
    applyScriptOfLanguage();
    markCurrentLanguage();
    Director::getInstance()->replaceScene(create<GameScene>());
}
