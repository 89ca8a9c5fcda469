// Buying slots, and bringing all bags home at once.
#include "expedition/Delivery.h"
#include "expedition/DungeonLayer.h"
#include "expedition/Dungeons.h"
#include "expedition/ExpeditionCodes.h"
#include "expedition/ExpeditionRules.h"
#include "framework/Dialogs.h"
#include "framework/Figures.h"
#include "framework/SoundManager.h"
#include "state/GameData.h"
#include "state/UserInventory.h"
#include "text/expedition.h"

namespace {
constexpr int kBringAllBought = 2;
constexpr float kOpeningStretch = 1.168f;

ui::Price slotPrice() {
    return {MoneyType::Gold, nextSlotPrice(static_cast<int>(GameData::getInstance()->dungeons.size()))};
}

bool pay(ui::Price price) {
    if (!UserInventory::getInstance()->spendMoney(price.money, price.amount)) return false;
    SoundManager::getInstance()->playEffectCoin();
    return true;
}
} // namespace

void DungeonLayer::offerSlot() {
    ui::askToPay({this, kPopupZ}, Text::SlotOffer, slotPrice(), DungeonPopupCode::BuySlot);
    setTouchEnabled(false);
}

void DungeonLayer::buySlot() {
    if (lockRow && pay(slotPrice())) {
        tellMoneyChanged();
        addDungeonParty();
    }
    setTouchEnabled(true);
}

void DungeonLayer::addDungeonParty() {
    std::vector<gmDungeonData>& records = GameData::getInstance()->dungeons;
    const int index = static_cast<int>(records.size());
    records.push_back({.floor = 1, .dungeonNum = index + 1, .dungeonType = 1});

    const float scrolled = scrollLayer->getScrollOffset();
    sizeList();
    scrollLayer->setScrollOffset(scrolled);
    Dungeons* slot = addSlotRow(records.back(), index);
    slot->saveRecord();

    const Vec2 middle{winSize().width / 2, slot->getPositionY() - kRowPitch / 2};
    ui::addBurst(scrollLayer->contentLayer, "eff_ui_dungeon_slotopen", "animation2",
                 ui::at(middle).z(slot->getLocalZOrder()))
        ->setScaleY(kOpeningStretch);
    if (index + 1 < kMaxExpeditionSlots)
        lockRow->setPositionY(rowCorner(index + 1).y);
    else
        std::exchange(lockRow, nullptr)->removeFromParent();
}

void DungeonLayer::openBuyGetBagAllPopup() {
    ui::askToPay({this, kPopupZ}, Text::BringAllOffer, {MoneyType::Gem, kBringAllGems},
                 DungeonPopupCode::BuyBringAll);
    setTouchEnabled(false);
}

void DungeonLayer::buyBringAll() {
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

void DungeonLayer::bringBagAll() {
    mDungeonInvenAll.clear();
    for (Dungeons* slot : slots()) {
        if (slot->getBag().empty()) continue;
        for (const invenItem& entry : slot->getBag())
            makemDungeonInvenAll(entry.cnt, entry.id, entry.grade);
        slot->emptyBag();
    }
    if (mDungeonInvenAll.empty()) return;
    listLoot(mDungeonInvenAll);
    deliverLoot(mDungeonInvenAll, RecipeCheck::AfterEachItem, [this] { revealRecipes(); });
}
