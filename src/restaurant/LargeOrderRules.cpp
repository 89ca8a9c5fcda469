/*
 * Fills large order slots whose wait has ended and records deliveries. `fillDueLargeOrders` picks
 * the slots, `fill` chooses a dish and a customer, and `largeOrderTerms` works out the amounts
 * without touching any stored state.
 */
#include "restaurant/LargeOrderRules.h"

#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/UserDatabase.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kShareOfStreetPrice = 0.98;
constexpr double kMedalExponent = 0.35;
constexpr int kFirstQuestWithAnyDish = ObjectId::quest(5);
constexpr int kCustomerFaces = 70;

void fill(gmRequestData& order) {
    auto* data = GameData::getInstance();
    // Until the fifth quest is reached the dish is fixed; from then on it is drawn at random.
    order.foodId = data->getQuestStep() < kFirstQuestWithAnyDish ? ObjectId::StarterDish
                                                                 : data->getRandomFood(true, true);
    const LargeOrderTerms terms = largeOrderTerms(catalog::food(order.foodId).grade(),
                                                  data->getFoodPrice(order.foodId), GameRandom::unit());
    order.cnt = terms.portions;
    order.gold = terms.gold;
    order.medal = terms.medals;
    order.faceId = makeObjectId(ObjectIdPrefix::Hero, 1 + GameRandom::below(kCustomerFaces));
    order.isArrived = 1;
}
} // namespace

LargeOrderTerms largeOrderTerms(int dishGrade, int dishPrice, float roll) {
    // The top grade gives 1, and each grade below it adds 1. With plainness 3, roll 0.5 and price
    // 55, the order is 7 portions (7.5 cut down), 377 gold (377.3 cut down) and 7 medals (about
    // 7.97 cut down).
    const int plainness = kMaxGrade + 1 - dishGrade;
    // The lower bound keeps an order from asking for nothing.
    const int portions = std::max(1, static_cast<int>(plainness * (2.0 + roll)));
    const int gold = static_cast<int>(static_cast<double>(portions) * dishPrice * kShareOfStreetPrice);
    return {portions, gold, static_cast<int>(std::pow(gold, kMedalExponent))};
}

void fillDueLargeOrders() {
    auto* data = GameData::getInstance();
    for (gmRequestData& order : data->largeOrders) {
        // An order that has arrived is left alone, so it is not replaced while the player works on
        // it. Less than one second of waiting counts as over.
        if (order.isArrived || order.targetTime - data->serverTime >= kSecondMs) continue;
        fill(order);
        UserDatabase::getInstance()->saveData(RecordKind::LargeOrder);
    }
}

// Has no guard against repeats, so call it once for each delivery.
void countLargeOrderDelivery() {
    using ObjectId::quest;
    auto* data = GameData::getInstance();
    data->countQuest({quest(4), quest(43), quest(52), quest(63), quest(83)});
    data->countAchievement(AchievementIndex::DailyLargeOrder, 1, false);
    data->countAchievement(AchievementIndex::RepeatLargeOrder);
}
