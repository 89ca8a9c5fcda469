// Buying slots, and bringing all bags home at once.
#include "expedition/Delivery.h"
#include "expedition/DungeonLayer.h"
#include "expedition/Dungeons.h"
#include "expedition/ExpeditionCodes.h"
#include "expedition/ExpeditionDialogs.h"
#include "expedition/ExpeditionRules.h"
#include "framework/Dialogs.h"
#include "framework/Figures.h"
#include "framework/SoundManager.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/expedition.h"

namespace {
// ownsBringAll accepts any value but zero, so a lower stored number would still count.
constexpr int kBringAllBought = 2;
constexpr float kOpeningStretch = 1.168f;
constexpr Size kBringAllOfferBox{430, 160};
constexpr Vec2 kBringAllGemIcon{450, 132};

float bringAllOfferSize() {
    if (TextData::getInstance()->isSpanish()) return 22;
    return TextData::getInstance()->isGerman() ? 20 : 24;
}

int slotCount() {
    return static_cast<int>(GameData::getInstance()->dungeons.size());
}

// Depends on the present number of slots, so it has to be read before the new record is added.
ui::Price slotPrice() {
    return {MoneyType::Gold, nextSlotPrice(slotCount())};
}

// The coin sound plays only when spendMoney has accepted the price; the callers must change
// nothing on false.
bool pay(ui::Price price) {
    if (!UserInventory::getInstance()->spendMoney(price.money, price.amount)) return false;
    SoundManager::getInstance()->playEffectCoin();
    return true;
}
} // namespace

// Touch stays off until the dialog answers, through buySlot or through takeTouchBack when it is
// closed.
void DungeonLayer::offerSlot() {
    const ui::Price price = slotPrice();
    InfomationPopup* dialog = ui::openDialog({this, kPopupZ});
    const float size = TextData::getInstance()->isGerman() ? 20 : 24;
    ui::addLabel(dialog->mainPopup, Text::SlotOffer, ui::brown(size).outlined(Colors::Blush), {257, 215});
    expeditionDialog::addPriceLine(dialog, price.money, price.amount);
    expeditionDialog::addBuyButton(dialog, price.money, price.amount, DungeonPopupCode::BuySlot,
                                   Text::CannotAfford);
    setTouchEnabled(false);
}

void DungeonLayer::buySlot() {
    // Count and price are worked out anew rather than taken from the dialog. Whether or not the
    // purchase succeeds, touch comes back below.
    if (slotCount() < kMaxExpeditionSlots && pay(slotPrice())) {
        tellMoneyChanged();
        addDungeonParty();
    }
    setTouchEnabled(true);
}

void DungeonLayer::addDungeonParty() {
    std::vector<gmDungeonData>& records = GameData::getInstance()->dungeons;
    // The old size is both the new row's index and one less than its number: with two slots, the
    // third gets index 2 and dungeonNum 3.
    const int index = static_cast<int>(records.size());
    records.push_back({.floor = 1, .dungeonNum = index + 1, .dungeonType = 1});

    // sizeList counts the records, so it follows push_back, and it precedes addSlotRow, whose
    // corner is measured from the new top. The offset is put back so that resizing does not move
    // the player's view.
    const float scrolled = scrollLayer->getScrollOffset();
    sizeList();
    scrollLayer->setScrollOffset(scrolled);
    Dungeons* slot = addSlotRow(records.back(), index);
    slot->saveRecord();

    // A row's position is its upper edge, so half a pitch, 146 points, lower is its middle.
    const Vec2 middle{winSize().width / 2, slot->getPositionY() - kRowPitch / 2};
    ui::addBurst(scrollLayer->contentLayer, "eff_ui_dungeon_slotopen", "animation2",
                 ui::at(middle).z(slot->getLocalZOrder()))
        ->setScaleY(kOpeningStretch);
    // The new slot has just taken the lock row's old tag and place, so the lock row moves on by
    // one. Going from three slots to four, it gets tag 5 and row index 4; at eight it is hidden.
    // It exists here because buySlot lets through only fewer than eight slots, for which
    // setDungeon made it.
    const int count = index + 1;
    lockRow->setTag(count + 1);
    lockRow->setPositionY(rowCorner(count).y);
    lockRow->setVisible(count < kMaxExpeditionSlots);
}

void DungeonLayer::openBuyGetBagAllPopup() {
    InfomationPopup* dialog = ui::openDialog({this, kPopupZ});
    ui::addLabel(dialog->mainPopup, Text::BringAllOffer,
                 ui::caption(bringAllOfferSize()).boxed(kBringAllOfferBox.width, kBringAllOfferBox.height),
                 {257, 214});
    Sprite* gem = ui::addSprite(dialog->mainPopup, ui::moneyIcon(MoneyType::Gem),
                                ui::at(kBringAllGemIcon).anchor(Anchor::Left).scale(0.5f));
    ui::addLabel(dialog->mainPopup, tr(Text::GemPriceLine, kBringAllGems), ui::text(20, Colors::Umber),
                 ui::at(gem->getPosition() + Vec2{-10, 2}).anchor(Anchor::Right));
    expeditionDialog::addBuyButton(dialog, MoneyType::Gem, kBringAllGems, DungeonPopupCode::BuyBringAll,
                                   Text::NotEnoughGems);
    setTouchEnabled(false);
}

void DungeonLayer::buyBringAll() {
    // Without payment the flag and the lock icon stay as they were, and only touch returns.
    if (pay({MoneyType::Gem, kBringAllGems})) {
        GameData::getInstance()->storeUserDataInt(UserDataKey::BuyGetBagAll, kBringAllBought);
        bringAllButton->removeChildByTag(kLockIconTag);
        tellMoneyChanged();
    }
    setTouchEnabled(true);
}

void DungeonLayer::makemDungeonInvenAll(int count, int id, int grade) {
    addToBag(mDungeonInvenAll, {.id = id, .cnt = count, .grade = grade});
}

// Gathers all bags first and then delivers the entries. With nothing gathered it returns before
// any saving or counting.
void DungeonLayer::bringBagAll() {
    mDungeonInvenAll.clear();
    for (Dungeons* slot : slots()) {
        if (slot->getBag().empty()) continue;
        for (const invenItem& entry : slot->getBag())
            makemDungeonInvenAll(entry.cnt, entry.id, entry.grade);
        // Comes after the loop above, which still reads the bag.
        slot->emptyBag();
    }
    if (mDungeonInvenAll.empty()) return;
    bool discovered = false;
    for (const invenItem& entry : mDungeonInvenAll) {
        discovered |= storeLoot(entry);
        listLoot({entry});
        // From the first new ingredient on, each entry may teach recipes.
        if (!discovered) continue;
        // findNewRecipes clears its list on each call, so a reveal shows only what the current
        // entry made makable.
        if (findNewRecipes()) revealRecipes();
        UserDatabase::getInstance()->saveCollection();
    }
    // storeLoot has left the amounts unsaved; one update after the loop covers them all.
    saveLoot(mDungeonInvenAll);
    countLoot(mDungeonInvenAll);
}
