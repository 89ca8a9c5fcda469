/*
 * Checks the expedition's arithmetic on plain numbers: damage, pushes, passives, monster growth,
 * floors, prices, stages, loot and time away. Most cases call one function directly and sit on
 * either side of a limit, so a shifted bound or a changed rounding shows at once. Chance is passed
 * in as a draw from 0 to just under 1, which makes loot results repeatable. Only the ingredient
 * picks run on the ScreenTest fixture.
 */
#include "expedition/ExpeditionRules.h"

#include "expedition/CombatRules.h"
#include "expedition/LootRules.h"
#include "support/ScreenTest.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

// A critical hit adds its percentage first, 10 + 50% = 15, and defence then reduces the sum. The
// results fit a share of 200 / (200 + defence): with 200 half remains, with 1800 a tenth.
TEST(CombatRules, CritsAddAndDefenceSubtracts) {
    EXPECT_EQ(damageDealt(10, true, 50, 0), 15);
    EXPECT_EQ(damageDealt(10, true, 50, 200), 8);
    EXPECT_EQ(damageDealt(10, false, 50, 200), 5);
    EXPECT_EQ(damageDealt(1, false, 0, 1), 1);
    // The critical hit doubles the attack to 200,000,000; multiplying that by 200 leaves the
    // 32-bit range, so the intermediate value needs a wider type.
    EXPECT_EQ(damageDealt(100'000'000, true, 100, 1800), 20'000'000) << "no overflow";
}

// The push points away from the second position. At 740 only 10 of the 30 points are left before
// the edge at 750, while a figure already outside, at 780 or 20, is pushed back in whatever the
// direction of the blow.
TEST(CombatRules, PushesEndOnTheField) {
    EXPECT_EQ(clampedPush(400, 300, 30), 30);
    EXPECT_EQ(clampedPush(740, 300, 30), 10);
    EXPECT_EQ(clampedPush(780, 300, 30), -30);
    EXPECT_EQ(clampedPush(200, 300, 30), -30);
    EXPECT_EQ(clampedPush(20, 300, 30), 30);
}

TEST(CombatRules, OverPowerGrowsWithWounds) {
    EXPECT_EQ(attackWithOverPower(100, 1000, 1000, 20), 100);
    // Three quarters of the hit points are lost, so three quarters of the 20% bonus apply: 100 +
    // 15.
    EXPECT_EQ(attackWithOverPower(100, 250, 1000, 20), 115);
    // Zero full hit points must not lead to a division by zero; the attack stays as it is.
    EXPECT_EQ(attackWithOverPower(100, 0, 0, 20), 100);
}

TEST(CombatRules, SharedPassivesRiseToLevelThree) {
    std::vector<partySkill> skills;
    for (int id :
         {PassiveId::Meteor, 0, PassiveId::Attack, PassiveId::Meteor, PassiveId::Meteor, PassiveId::Meteor})
        addSkill(skills, id);
    // Four Meteors stop at level 3, the id 0 is skipped, and the entries keep the order in which
    // they first appeared.
    EXPECT_THAT(skills, ElementsAre(FieldsAre(PassiveId::Meteor, 3, 0), FieldsAre(PassiveId::Attack, 1, 0)));
}

// From level 1 to 10 the first two values grow about fourfold, and map 6 doubles them again. Going
// from 6 to 26, not 24, fits a fraction that is cut off only after the growth. The last two values
// do not change.
TEST(CombatRules, MonstersGrowWithLevelAndMap) {
    const std::vector<StaticMember> row{
        {"hp", 100, ""}, {"atk", 100, ""}, {"move", 100, ""}, {"spd", 250, ""}};
    const catalog::Monster monster{StaticRecord(row)};
    EXPECT_THAT(monsterStats(monster, 1, 1), FieldsAre(66, 6, 11, 150, 2));
    EXPECT_THAT(monsterStats(monster, 10, 1), FieldsAre(264, 26, 12, 150, 2));
    EXPECT_THAT(monsterStats(monster, 10, 6), FieldsAre(528, 52, 24, 150, 2));
}

// A retreat costs five floors but never goes below floor 1: 30 becomes 25, 6 becomes 1. Map
// numbers are brought into the range 1 to 5.
TEST(ExpeditionRules, FloorsAndPrices) {
    for (auto [floor, restart] : {std::pair{1, 1}, {6, 1}, {7, 2}, {30, 25}})
        EXPECT_EQ(floorAfterRetreat(floor), restart);
    EXPECT_EQ(playableMap(7), 5);
    EXPECT_EQ(playableMap(0), 1);
    // The price depends on the slots already owned and rises steeply; both values fit the fourth
    // power times 1000, as 7 * 7 * 7 * 7 = 2401.
    EXPECT_EQ(nextSlotPrice(1), 1000);
    EXPECT_EQ(nextSlotPrice(7), 2'401'000);
}

TEST(ExpeditionRules, TheStageListGrowsWithTheBestFloor) {
    // The list grows only when the best floor passes its current end: 1000 still shows 21 points,
    // 1001 shows 41. The width follows at 70 per point, so 21 points take 1470.
    for (auto [best, count, last] :
         {std::tuple{1, 21, 1000}, {1000, 21, 1000}, {1001, 41, 3000}, {3001, 51, 8000}}) {
        EXPECT_EQ(std::ssize(stagePoints(best)), count);
        EXPECT_EQ(stagePoints(best).back(), last);
        EXPECT_EQ(stageListWidth(best), 70.0f * static_cast<float>(count));
    }
    // Going from a point to its index and back must give the same place over the whole of the
    // longest list.
    const std::vector<int> longest = stagePoints(8000);
    for (int point = 0; point < std::ssize(longest); ++point)
        EXPECT_EQ(stagePointIndex(longest[point]), point) << longest[point];
    EXPECT_EQ(stagePointIndex(0), 0); // the lesson's choice of stage 1
    // Stage 1 is open from the start; stage 50 needs a best floor above 50, so reaching it is not
    // enough.
    EXPECT_TRUE(isStageUnlocked(1, 1));
    EXPECT_FALSE(isStageUnlocked(50, 50));
    EXPECT_TRUE(isStageUnlocked(50, 51));
}

TEST(LootRules, HighGradesNeedDeepFloors) {
    // The highest draw gives the best grade a floor can yield, and the pairs 9/10, 19/20 and
    // 299/300 stand on both sides of a step. The lowest draw gives grade 1 throughout.
    for (auto [floor, best] :
         {std::pair{9, 1}, {10, 2}, {19, 2}, {20, 3}, {50, 4}, {299, 5}, {300, 6}, {500, 7}}) {
        EXPECT_EQ(GradeLadder::live(floor).grade(0.99999f, floor), best) << floor;
        EXPECT_EQ(GradeLadder::live(floor).grade(0, floor), 1);
    }
    // On floor 1000 the bounds are 48000, 128000, 184000... of 244700.
    for (auto [mark, grade] :
         {std::pair{47990, 1}, {48010, 2}, {127990, 2}, {128010, 3}, {242690, 6}, {242710, 7}})
        EXPECT_EQ(GradeLadder::live(1000).grade(static_cast<float>(mark) / 244700, 1000), grade) << mark;
}

TEST(LootRules, ChestsFromFloorTenOn) {
    using enum ExpeditionChestKind;
    // The draws bracket the bounds: gold begins between 0.805 and 0.815 and gives way to gems
    // between 0.895 and 0.905. Above the video range there is no chest again, and floor 9 has none
    // for the same draws.
    for (auto [draw, kind] : {std::pair{0.805f, None},
                              {0.815f, Gold},
                              {0.895f, Gold},
                              {0.905f, Gem},
                              {0.955f, Video},
                              {0.985f, None}}) {
        EXPECT_EQ(chestKindFor(10, draw), kind) << draw;
        EXPECT_EQ(chestKindFor(9, draw), None);
    }
    EXPECT_EQ(chestGold(100, 0), 159);
    EXPECT_EQ(chestGold(100, 0.9999f), 238);
}

// The interval is in seconds and grows with the monsters' strength relative to the party's. It
// stays between 10 and 600 here, and a party without strength gets 600 instead of a division by
// zero.
TEST(LootRules, StrongPartiesFindMoreWhileAway) {
    EXPECT_EQ(offlineInterval(1000, 500), 90);
    EXPECT_EQ(offlineInterval(1000, 0), 10);
    EXPECT_EQ(offlineInterval(1, 100'000'000), 600);
    EXPECT_EQ(offlineInterval(0, 500), 600);
}

using LootPick = ScreenTest;

// Every pair of map and grade must have an ingredient of its own, or the pick would not match what
// was asked for. A grade above the table, 8, falls back to a fixed ingredient.
TEST_F(LootPick, EveryMapHasEveryGrade) {
    for (int map = 1; map <= kDungeonMapCount; ++map) {
        for (int grade = 1; grade <= kTopIngredientGrade; ++grade) {
            const catalog::Ingredient found = catalog::ingredient(pickIngredient(grade, map, 1));
            EXPECT_EQ(std::pair(found.dungeon(), found.grade()), std::pair(map, grade));
        }
    }
    EXPECT_EQ(pickIngredient(8, 1, 1), ObjectId::FallbackIngredient);
}

} // namespace
