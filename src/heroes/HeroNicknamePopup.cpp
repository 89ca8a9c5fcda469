/*
 * Asks for a hero's nickname and stores it in the settings under a key made from the hero's seq.
 * setHero has to come before the text is submitted, because submit builds the key from the seq it
 * keeps. Button taps go on to TextEntryPopup, except for a close tap while it is not busy.
 */
#include "heroes/HeroNicknamePopup.h"

#include "heroes/HeroCodes.h"
#include "heroes/HeroWidgets.h"
#include "state/Records.h"
#include "state/StateUtil.h"
#include "text/common.h"
#include "text/hero_screens.h"

namespace {
constexpr int kMaxLength = 16;
}

bool HeroNicknamePopup::init() {
    if (!TextEntryPopup::init()) return false;
    addForm(Text::Rename, Text::Confirm, 40, kMaxLength);
    addLine(Text::HeroNicknamePrompt, ui::light(24), 130);
    addLine(Text::HeroNicknameHint, ui::light(20), frameSize().height - 40);
    return true;
}

void HeroNicknamePopup::setHero(const gmHeroData* hero) {
    heroSeq = hero->seq;
    setPlaceholder(hero->heroId);
}

void HeroNicknamePopup::menuButtonClicked(MenuItem* item) {
    // Closing leaves at once: the panel that hears finds the popup gone.
    if (!busy && item->getTag() == kCloseTag) return heroUi::leaveAndReport(*this);
    TextEntryPopup::menuButtonClicked(item);
}

void HeroNicknamePopup::submit(const std::string& nickname) {
    Settings::getInstance()->setString(GameUtil::getHeroNicknameKey(heroSeq), nickname);
    // Flushed right away, so the nickname does not depend on a later save.
    Settings::getInstance()->flush();
    reportAndClose(HeroPopupCode::Renamed);
}
