/*
 * Fills a strip with the free totems of one target and opens a detail card for the one tapped. The
 * card's choice to equip is handed on to whoever listens to this popup; nothing is equipped here.
 * While a card is open, touch is off both here and on the parent.
 */
#include "heroes/TotemSelectPopup.h"

#include "framework/Sorting.h"
#include "framework/SoundManager.h"
#include "heroes/HeroWidgets.h"
#include "heroes/TotemDetailPopup.h"
#include "state/UserInventory.h"

namespace {
constexpr int kNoTotemsTag = 111111;
}

void TotemSelectPopup::setTarget(int kind) {
    target = kind;
    setScroll();
}

void TotemSelectPopup::setScroll() {
    GameUtil::getSortingTotemList();
    const UserInventory* inventory = UserInventory::getInstance();
    Node* content = resetStrip(inventory->getTotemCntUserSeq(0, target));
    int placed = 0;
    // `placed` moves on only for totems that pass, so the icons stand without gaps: if the first
    // and third of three match, they take places 0 and 1.
    for (const invenItem& totem : inventory->totems)
        if (totem.target == target && totem.heroSeq == 0)
            heroUi::addTotemCell(content, totem, iconPlace(placed++));
    content->removeChildByTag(kNoTotemsTag);
    if (placed == 0)
        ui::addLabel(content, heroUi::kNoTotemsText, ui::onPicture(20).boxed(content->getWidth() - 20, 500),
                     ui::centerOf(content).tag(kNoTotemsTag));
}

void TotemSelectPopup::iconTapped(int totemSeq) {
    if (!UserInventory::getInstance()->getInvenTotem(totemSeq)) return;
    auto* card = ui::add(this, create<TotemDetailPopup>());
    card->delegate = this;
    card->setItem(totemSeq);
    card->addButton(HeroPopupCode::EquipTotem);
    setTouchEnabled(false);
    setParentTouchEnabled(false);
}

void TotemSelectPopup::popupCallback(int code, int value) {
    if (code == PopupCallbackCode::Closed) {
        playSound(Sound::PopupClose);
        setTouchEnabled(true);
        setParentTouchEnabled(true);
    } else if (code == HeroPopupCode::EquipTotem) {
        // The report goes out before the rebuild, which reads `heroSeq` again: a totem that the
        // listener has put on drops out of the strip.
        report(code, value);
        setScroll();
        setTouchEnabled(true);
    }
}

void TotemSelectPopup::setParentTouchEnabled(bool on) {
    if (auto* panel = dynamic_cast<CommonLayer*>(getParent())) panel->setTouchEnabled(on);
}
