// The hero panel's third page: the totem slots, and what the worn totems add up to.
#include "heroes/GameTop_Hero.h"
#include "heroes/HeroSelectPopup.h"
#include "heroes/HeroWidgets.h"
#include "heroes/TotemDetailPopup.h"
#include "heroes/TotemRules.h"
#include "heroes/TotemSelectPopup.h"
#include "state/TextFormat.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/hero_screens.h"

namespace {
/// A worn totem's cell has the totem's seq.
enum SlotTag { TagEmptySlot = 99998, TagAddSlot = 99999 };
constexpr ui::Grid kSlots{3, {55, 60}, {100, 100}, 110};
constexpr float kSlotsWidth = 340; // a little wider than the view, which centres it
constexpr int kPopupTag = 10;
constexpr int kBonusBoxTag = 11;
} // namespace

void GameTop_Hero::addTotemPage(Node* page) {
    ui::addSprite(page, "box_hero_equip_list.png", ui::at(16, 16).anchor(Anchor::BottomLeft));
    totemList = addList(page, {16, 16, 317, 328}, [this](Node* slot, Vec2) { slotTapped(slot->getTag()); });
    Sprite* bonuses = ui::addSprite(page, "box_hero_acce_info.png",
                                    ui::at(344, 18).anchor(Anchor::BottomLeft).tag(kBonusBoxTag));
    ui::addLabel(bonuses, Text::TotemBonuses, ui::brown(20).outlined(Colors::Light).fit(228), {122, 304});
}

void GameTop_Hero::fillTotemSlots(const gmHeroData& shown) {
    const UserInventory* inventory = UserInventory::getInstance();
    const int slots = std::max(shown.invenCnt, inventory->getTotemCntUserSeq(heroSeq, totemTarget::Hero));
    // The content has room for one more than the slots, where the add button goes.
    Node* cells =
        totemList->resetContent({kSlotsWidth, slots / kSlots.columns * kSlots.pitch.y + kSlots.oneRowHeight});
    int placed = 0;
    for (const invenItem& totem : inventory->totems)
        if (totem.heroSeq == heroSeq && totem.target == totemTarget::Hero)
            heroUi::addTotemCell(cells, totem, kSlots.place(totemList, placed++));
    while (placed < slots)
        ui::addSprite(cells, "icon_normal.png", kSlots.place(totemList, placed++).tag(TagEmptySlot));
    if (shown.invenCnt < totemRules::kMaxSlots)
        ui::addSprite(cells, "icon_hero_acce_add.png", kSlots.place(totemList, placed).tag(TagAddSlot));
}

void GameTop_Hero::fillTotemBonuses() {
    Node* page = pageContents[TotemPage];
    page->removeAllChildren();
    UserInventory* inventory = UserInventory::getInstance();
    inventory->setTotemStat(heroSeq, totemTarget::Hero);
    constexpr ui::Style style = ui::text(18, Colors::Blush);
    float y = 254;
    for (const auto& [ability, total] : inventory->totemStats) {
        ui::addSprite(page, "frame_hero_acce_info.png", ui::at(348, y).anchor(Anchor::Left));
        ui::addSprite(page, "txtbox_hassan_acce_info.png", {540, y + 18});
        ui::addLabel(page, ability, style.fit(130), ui::at(364, y + 18).anchor(Anchor::Left));
        ui::addLabel(page, formatText("+%.1f%%", total / 100.0), style.fit(76),
                     ui::at(508, y + 18).anchor(Anchor::Left));
        y -= 40;
    }
}

void GameTop_Hero::slotTapped(int tag) {
    if (tag == TagEmptySlot) {
        auto* picker = ui::open<TotemSelectPopup>(this, this, 0);
        picker->setTag(kPopupTag);
        picker->setTarget(totemTarget::Hero);
        totemPicker = picker;
    } else if (tag == TagAddSlot) {
        auto* list = ui::open<HeroSelectPopup>(this, this, 0);
        list->setTag(kPopupTag);
        list->setHero(heroSeq);
    } else if (UserInventory::getInstance()->getInvenTotem(tag)) {
        auto* card = ui::open<TotemDetailPopup>(this, this, 0);
        card->setItem(tag);
        card->addButton(HeroPopupCode::UnequipTotem);
        setTouchEnabled(false);
    }
}

void GameTop_Hero::totemCallback(int code, int totemSeq) {
    const float offset = totemList->getScrollOffset();
    if (code == HeroPopupCode::Sacrificed) {
        // The list has raised the slot count; the panel keeps it.
        UserDatabase::getInstance()->saveHeroData(heroSeq);
        setContents(TotemPage);
        totemList->setScrollOffset(offset);
        return report(HeroPanelCode::SlotAdded);
    }
    if (code == HeroPopupCode::EquipTotem) totemRules::equip(totemSeq, heroSeq);
    if (code == HeroPopupCode::UnequipTotem) totemRules::unequip(totemSeq);
    if (totemPicker && !totemRules::hasFreeSlot(heroSeq, totemTarget::Hero)) totemPicker->dismiss();
    statsChanged = true;
    setContents(TotemPage);
    totemList->setScrollOffset(offset);
}
