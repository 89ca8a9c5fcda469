/*
 * Works out chances and times for the street's critters and balloon. Level, skin, stock and clock
 * come in as arguments, and the functions keep no state of their own.
 */
#include "restaurant/StreetRules.h"

#include "restaurant/RestaurantCodes.h"
#include "restaurant/Villages.h"
#include "state/Codes.h"
#include "state/GameRandom.h"

namespace {
constexpr int kSecondCritterLevel = 10;
constexpr int kDishesForFever = 16;
constexpr int64_t kRainCritterDelayMs = 2 * kSecondMs;
} // namespace

int drawCritterKind(int villageType, int level) {
    using namespace CritterKind;
    constexpr int kKinds[kVillageCount][2] = {
        {GreenOnion, Bat}, {Gosari, Ghost}, {Mint, Marshmallow}, {Strawberry, Chicken}, {Barley, Watermelon}};
    // The draw comes before the level test, so a random number is used up even below level 10.
    const bool second = GameRandom::below(1000) % 2 == 0 && level >= kSecondCritterLevel;
    return kKinds[villageType][second];
}

int64_t drawCritterDelayMs(int truckSkin, bool raining) {
    if (raining) return kRainCritterDelayMs;
    const int64_t unitMs = truckSkin == TruckSkin::Cherry ? 40 * kSecondMs : kMinuteMs;
    // Two to four units: 2 to 4 minutes, or 80 to 160 seconds with the Cherry skin.
    return static_cast<int64_t>((2.0 + 2.0 * GameRandom::unit()) * unitMs);
}

BonusCritter bonusCritter(int truckSkin) {
    if (truckSkin == TruckSkin::Pumpkin) return {CritterKind::Pumpkin, 2};
    if (truckSkin == TruckSkin::Santa) return {CritterKind::Honeyball, 3};
    return {};
}

int64_t drawBalloonDelayMs() {
    return static_cast<int64_t>((1 + 0.5 * GameRandom::unit()) * kHourMs);
}

int64_t resumedBalloonDueTime(int64_t dueMs, int64_t nowMs) {
    // Zero means no time was set. Without this test it would pass for an overdue balloon.
    if (dueMs == 0) return nowMs + drawBalloonDelayMs();
    return dueMs <= nowMs ? nowMs + kMinuteMs : dueMs;
}

int drawBalloonPrize(int dishesInStock) {
    // Adds 0 or 1 below 16 dishes, else 0 to 2, so the prize codes must be consecutive, with the
    // fever last.
    return GameLayerPopupCode::BalloonIngredients +
           GameRandom::below(100) % (dishesInStock < kDishesForFever ? 2 : 3);
}
