/*
 * Holds the wheel's odds, the marker's timing and the payment of prizes, apart from the popup that
 * shows them. The functions that take a draw expect a number from 0 up to but not including 1, so
 * the same draw gives the same result.
 */
#include "goals/FortuneRules.h"

#include "state/GameData.h"
#include "state/UserInventory.h"

#include <algorithm>
#include <cmath>

namespace {

// Less than the last slot's cumulative weight, on purpose: the biggest sack is the rarest prize.
constexpr float kDrawScale = 315;
constexpr int kRounds = 3;
constexpr double kStepSeconds = 0.05;
constexpr double kBraking = 1.35;

int grantTotem(int target) {
    const int id = GameData::getInstance()->getRandomTotem(TotemRoll::AnyGrade, target);
    UserInventory::getInstance()->addTotem(id);
    return id;
}

int grantIngredients(int count) {
    const int id = GameData::getInstance()->getRandomIngredient(false);
    UserInventory::getInstance()->addItem(id, count);
    return id;
}

} // namespace

int wheelSlotFor(float draw) {
    // The weights are read as running totals, so the slots must be stored in ascending order of
    // weight. With totals of 100 and 200, a draw of 0.5 asks for 157.5 and wins the second slot.
    const auto& slots = GameData::getInstance()->templeItems;
    for (const gmTempleItem& slot : slots)
        if (static_cast<float>(slot.weight) >= draw * kDrawScale) return slot.seq;
    return slots.back().seq;
}

int wheelStepsTo(int slotSeq) {
    const auto& order = GameData::getInstance()->wheelOrder;
    // The rounds add 36 steps, which leave the place on the ring unchanged. The seq has to be
    // present in wheelOrder.
    return kRounds * kWheelSlots + static_cast<int>(std::ranges::find(order, slotSeq) - order.begin());
}

float wheelStepDelay(int stepsDone, int stepsTotal, int brakingSteps) {
    // With 40 steps and 9 of braking, the rest stays at 0.05 seconds up to step 31, is about 0.09
    // at step 33 and about 0.74 at step 40.
    const int braked = std::max(0, stepsDone - (stepsTotal - brakingSteps));
    return static_cast<float>(kStepSeconds * std::pow(kBraking, braked));
}

int wheelBrakingSteps(float draw) {
    constexpr int kMostBrakingSteps = 9;
    constexpr int kChoices = 3;
    // The cast rounds down: a draw of 0.5 gives 1.5, then 1, and so 8 steps.
    return kMostBrakingSteps - static_cast<int>(draw * kChoices);
}

bool hasFreeSpin() {
    return GameData::getInstance()->getUserInt(UserDataKey::FortuneCnt) > 0;
}

void takeSpin() {
    // Does not test for a remaining spin; the popup enables its button by hasFreeSpin.
    GameData* data = GameData::getInstance();
    data->countQuest({ObjectId::quest(29)});
    data->setUserDataInt(UserDataKey::FortuneCnt, data->getUserInt(UserDataKey::FortuneCnt) - 1);
}

int payWheelPrize(const gmTempleItem& slot) {
    UserInventory* inventory = UserInventory::getInstance();
    switch (slot.type) {
    case WheelPrize::Gold: inventory->addMoney(MoneyType::Gold, slot.amount); break;
    case WheelPrize::Medal: inventory->addMoney(MoneyType::Medal, slot.amount); break;
    case WheelPrize::Gem: inventory->addMoney(MoneyType::Gem, slot.amount); break;
    case WheelPrize::Contract: GameData::getInstance()->addHeroCoupon(HeroCoupon::Normal, 1); break;
    case WheelPrize::PremiumContract: GameData::getInstance()->addHeroCoupon(HeroCoupon::Premium, 1); break;
    case WheelPrize::HeroTotem: return grantTotem(totemTarget::Hero);
    case WheelPrize::ChefTotem: return grantTotem(totemTarget::Chef);
    case WheelPrize::FewIngredients:
    // The whole amount goes to one drawn ingredient, not to several kinds.
    case WheelPrize::ManyIngredients: return grantIngredients(slot.amount);
    }
    return 0;
}

bool isMoneyPrize(int prizeType) {
    // Holds as long as the money prizes lie next to each other in WheelPrize.
    return prizeType >= WheelPrize::Gold && prizeType <= WheelPrize::Gem;
}
