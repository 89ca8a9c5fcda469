/*
 * Fills the village shop's slots with random ingredients and sells them. `restockShop` replaces
 * the whole offer and sets the timer that `isRestockFree` later asks about; `buyShopSlot` sells
 * one slot, which then stays sold until the next restock. Both work on the shop records in
 * `GameData` and store them.
 */
#include "village/ShopStock.h"

#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

#include <cmath>

namespace {
constexpr int kShoppingQuest = ObjectId::quest(61);
}

float GameUtil::getVillageShopItemCntFactor(int level) {
    return level <= 99 ? 1.0f : level <= 199 ? 1.5f : level <= 499 ? 1.7f : 2.0f;
}

int shopStackSize(int grade, float factor, float draw) {
    // Grade 3 with a draw of 0.5 gives 16 * 0.5 + 3 = 11; a factor of 1.5 makes that 16.5, cut to
    // 16. The added 3 keeps even the lowest draw from giving an empty stack.
    const int plain = static_cast<int>(draw * std::exp2(7 - grade)) + 3;
    return static_cast<int>(factor * static_cast<float>(plain));
}

bool isRestockFree() {
    return GameData::getInstance()->isTimerDue(TimerId::VillageShopRestock);
}

void restockShop(float factor, RestockTimer timer) {
    auto* data = GameData::getInstance();
    // Every slot is drawn anew, whether sold or not, and the same ingredient may turn up in more
    // than one.
    for (gmShopData& slot : data->villageShop) {
        slot.state = ShopSlotState::OnOffer;
        slot.itemId = data->getRandomIngredient(false);
        const catalog::Ingredient goods = catalog::ingredient(slot.itemId);
        slot.itemCnt = shopStackSize(goods.grade(), factor, GameRandom::unit());
        // The cost is for the whole stack, not for one piece.
        slot.cost = goods.cost() * slot.itemCnt;
    }
    // With `LeaveToCaller` the due time is changed in memory alone, and the caller must store the
    // timers, as `buildOnLot` does at its end.
    if (timer == RestockTimer::Store)
        data->startTimer(TimerId::VillageShopRestock, kRestockPeriodMs);
    else if (gmTimerData* wait = data->getTimerData(TimerId::VillageShopRestock))
        wait->targetSec = data->serverTime + kRestockPeriodMs;
    UserDatabase::getInstance()->saveData(RecordKind::VillageShop);
}

bool buyShopSlot(int seq, const std::function<void()>& paid) {
    auto* data = GameData::getInstance();
    auto* inventory = UserInventory::getInstance();
    gmShopData* slot = data->getShopData(seq);
    // All refusals come before the first change, so a missing slot, one not on offer or a lack of
    // gold leaves everything untouched. The payment below relies on this check.
    if (!slot || slot->state != ShopSlotState::OnOffer || !inventory->canAfford(MoneyType::Gold, slot->cost))
        return false;
    slot->state = ShopSlotState::Sold;
    inventory->addItem(slot->itemId, slot->itemCnt);
    UserDatabase::getInstance()->saveData(RecordKind::VillageShop);
    // The cost is widened before it is negated, so the payment is worked out in 64 bits.
    inventory->addMoney(MoneyType::Gold, -int64_t{slot->cost});
    if (paid) paid();
    data->completeQuest({kShoppingQuest});
    return true;
}
