/*
 * Offers two weapons on cards side by side, with a button under each and a third button that puts
 * the choice off. `init` builds the cards empty, so `setItem` has to follow it: it fills them and
 * keeps the two ids that the buttons report. The popup leaves on any button, and only the two
 * weapon buttons send `resultCode`.
 */
#include "heroes/UpgradeSelectPopup.h"
#include "heroes/HeroWidgets.h"

#include "framework/Icons.h"
#include "heroes/JobRules.h"
#include "state/Catalog.h"
#include "state/TextData.h"
#include "text/hero_screens.h"

namespace {
// The button for later shares the close tag, so both end in the same branch of
// `menuButtonClicked`.
enum Tag { TagCancel = CommonPopup::kCloseTag, TagFirst = 100, TagSecond = 101 };
constexpr float kButtonBelowCard = 153;

bool isGermanOrSpanish() {
    return TextData::getInstance()->isGerman() || TextData::getInstance()->isSpanish();
}
} // namespace

bool UpgradeSelectPopup::init() {
    if (!CommonPopup::init()) return false;
    mainMenu = ui::addMenu(this, 1);
    firstCard = addCard(winSize().center() - Vec2{160, 0}, TagFirst);
    secondCard = addCard(winSize().center() + Vec2{160, 0}, TagSecond);
    MenuItem* cancel = addMenuButton("button_gacha01.png", TagCancel, ui::screenCenter({0, -260}));
    ui::addCaption(
        cancel, Text::ChooseWeaponLater,
        ui::brown(isGermanOrSpanish() ? 18 : 20).outlined(Colors::Blush).boxed(cancel->getWidth() - 10, 100));
    setSwallowTouches(true);
    return true;
}

void UpgradeSelectPopup::setItem(int next1, int next2) {
    firstWeapon = next1;
    secondWeapon = next2;
    fillCard(firstCard, next1);
    fillCard(secondCard, next2);
}

/// An empty card, and below it the button that chooses it.
Sprite* UpgradeSelectPopup::addCard(Vec2 center, int tag) {
    Sprite* card = ui::addSprite(this, "paperbox_equipment_compare.png", center);
    // Spanish alone gets the wide picture, while the smaller letters serve German as well.
    const char* picture =
        TextData::getInstance()->isSpanish() ? "button_green_wide.png" : "button_equipment_03.png";
    addMenuButton(picture, tag, center - Vec2{0, kButtonBelowCard}, Text::ChooseWeapon,
                  ui::onPicture(isGermanOrSpanish() ? 18 : 20));
    return card;
}

void UpgradeSelectPopup::fillCard(Sprite* card, int weaponId) {
    // Emptying the card first lets `setItem` be called again without one text lying over another.
    // The button below is not a child of the card and stays.
    card->removeAllChildren();
    ui::addLabel(card, weaponId, ui::onPicture(20, Colors::Light).fit(240), {card->getWidth() / 2, 273});
    ui::addItemSlot(card, weaponId, -1, {155, 340});
    const Label* attack = ui::addLabel(card, formatText("+%d%%", catalog::weapon(weaponId).atk()),
                                       ui::onPicture(18, Colors::White), {160, 218});
    // Placed by the finished label, since its width changes with the number: a label whose left
    // edge is at 130 puts the icon's right edge at 125.
    ui::addSprite(card, "icon_weapon.png",
                  ui::at(attack->getBoundingBox().x - 5, attack->getPositionY()).anchor(Anchor::Right));
    ui::addLabel(card, jobRules::descriptionText(weaponId), ui::white(20).boxed(212, 184), {156, 148});
}

void UpgradeSelectPopup::menuButtonClicked(MenuItem* item) {
    // Gone before the opener hears of the choice.
    switch (item->getTag()) {
    case TagCancel: return heroUi::leaveAndReport(*this);
    case TagFirst: return heroUi::leaveAndReport(*this, resultCode, firstWeapon);
    case TagSecond: return heroUi::leaveAndReport(*this, resultCode, secondWeapon);
    default: heroUi::leave(*this); // and tells nobody
    }
}
