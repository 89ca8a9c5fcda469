#pragma once

#include <cstdint>

// The balloon, the critters and the rain.

namespace CritterKind {
constexpr int OfTheVillage = -1;
constexpr int Bat = 0;
constexpr int GreenOnion = 1;
constexpr int Ghost = 2;
constexpr int Pumpkin = 3;
constexpr int Gosari = 4;
constexpr int Marshmallow = 5;
constexpr int Mint = 6;
constexpr int Honeyball = 7;
constexpr int Barley = 8;
constexpr int Chicken = 9;
constexpr int Strawberry = 10;
constexpr int Watermelon = 11;
} // namespace CritterKind

/// From this level on critters come, and the rain can be called.
constexpr int kCritterLevel = 5;
constexpr int kCropRainsPerDay = 3;
constexpr float kCropRainSeconds = 60;

/// One of a village's two kinds; the second only from level 10 on.
int drawCritterKind(int villageType, int level);
int64_t drawCritterDelayMs(int truckSkin, bool raining);

/// Two truck skins lure a critter of their own after every few others.
struct BonusCritter {
    int kind = 0;
    int every = 0; ///< 0 for never.
};
BonusCritter bonusCritter(int truckSkin);

/// One to one and a half hours.
int64_t drawBalloonDelayMs();
/// The due time to go on with when the game opens: a balloon that is overdue comes in a minute.
int64_t resumedBalloonDueTime(int64_t dueMs, int64_t nowMs);
/// A GameLayerPopupCode. A fever time is offered only with enough dishes in stock to feed it.
int drawBalloonPrize(int dishesInStock);
