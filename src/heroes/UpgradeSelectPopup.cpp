#include "heroes/UpgradeSelectPopup.h"

#include "framework/Icons.h"
#include "heroes/JobRules.h"
#include "state/Catalog.h"
#include "state/TextData.h"
#include "text/hero_screens.h"

bool UpgradeSelectPopup::init() {
    if (!CommonPopup::init()) return false;
    mainMenu = ui::addMenu(this, 1);
    addMenuButton("button_gacha01.png", kCloseTag, ui::screenCenter({0, -260}), Text::ChooseWeaponLater,
                  ui::caption(20));
    setSwallowTouches(true);
    return true;
}

void UpgradeSelectPopup::setItem(int next1, int next2) {
    addCard(next1, winSize().center() - Vec2{160, 0});
    addCard(next2, winSize().center() + Vec2{160, 0});
}

void UpgradeSelectPopup::addCard(int weaponId, Vec2 center) {
    Sprite* card = ui::addSprite(this, "paperbox_equipment_compare.png", center);
    const float middle = card->getWidth() / 2;
    ui::addItemSlot(card, weaponId, -1, {middle, 346});
    ui::addLabel(card, weaponId, ui::onPicture(20, Colors::Light).fit(240), {middle, 273});
    Label* attack = ui::makeLabel(formatText("+%d%%", catalog::weapon(weaponId).atk()), ui::white(20));
    ui::add(card, ui::makeRow({create<Sprite>("icon_weapon.png"), attack}, 5), {middle, 218});
    ui::addLabel(card, jobRules::descriptionText(weaponId), ui::white(20).boxed(228, 92), {middle, 146});
    const char* picture =
        TextData::getInstance()->isSpanish() ? "button_green_wide.png" : "button_equipment_03.png";
    addMenuButton(picture, weaponId, center - Vec2{0, 156}, Text::ChooseWeapon, ui::onPicture(20));
}

void UpgradeSelectPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) return close();
    close(resultCode, item->getTag());
}
