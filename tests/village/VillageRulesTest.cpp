/*
 * Pins the village's arithmetic and its yes-or-no decisions by calling the rule functions directly
 * with literal inputs, without building a screen. The current time and the random draws come in as
 * arguments, so a case can sit exactly on a limit or just beside it. Expected values are spelled
 * out as numbers, so a changed rule needs its table here changed too.
 */
#include "village/BountyRules.h"
#include "village/ContestTickets.h"
#include "village/Countdown.h"
#include "village/LotRules.h"
#include "village/ShopStock.h"

#include <gmock/gmock.h>

namespace {

// The price is 500 times the cube of one less than the lots owned: 7 lots give 6 x 6 x 6 x 500 =
// 108000.
TEST(VillageRules, LotsGrowDearerByTheCube) {
    for (auto [owned, price] : {std::pair{2, 500}, {3, 4'000}, {7, 108'000}, {13, 864'000}})
        EXPECT_EQ(nextLotPrice(owned), price);
}

// Room is judged before level: with 1 of 1 built and level 29 of 30, the answer is LimitReached.
TEST(VillageRules, ABuildingNeedsRoomAndThenALevel) {
    EXPECT_EQ(buildVerdict(0, 1, 30, 30), BuildVerdict::Allowed);
    EXPECT_EQ(buildVerdict(0, 1, 29, 30), BuildVerdict::LevelTooLow);
    EXPECT_EQ(buildVerdict(1, 1, 29, 30), BuildVerdict::LimitReached);
    EXPECT_EQ(buildVerdict(0, 0, 99, 0), BuildVerdict::LimitReached);
}

TEST(VillageRules, Yields) {
    std::vector<int> byGrade, byDraw;
    for (int grade = 1; grade <= 7; ++grade)
        byGrade.push_back(ingredientYield(grade));
    for (int tenth = 0; tenth < 10; ++tenth)
        byDraw.push_back(gemYield(tenth / 10.0f + 0.05f));
    EXPECT_THAT(byGrade, testing::ElementsAre(19, 11, 7, 4, 2, 1, 1));
    EXPECT_THAT(byDraw, testing::ElementsAre(1, 2, 3, 1, 2, 3, 1, 2, 3, 1));
}

TEST(VillageRules, AProductionIsDueInItsLastSecond) {
    constexpr int64_t kNow = 4'000'000'000'000; // More seconds than an int holds.
    const auto due = [](int type, int64_t at) {
        return isProductionDue({.type = type, .targetSec = at}, kNow);
    };
    EXPECT_TRUE(due(BuildingId::GoldProducer, 0));
    // Times are in milliseconds but count by whole seconds left, so 999 ms ahead is already due
    // and 1000 ms is not.
    EXPECT_TRUE(due(BuildingId::GemProducer, kNow + 999));
    EXPECT_FALSE(due(BuildingId::GemProducer, kNow + 1000));
    EXPECT_FALSE(due(BuildingId::Shop, 0));

    EXPECT_EQ(productionPercent(5400, 7200), 25);
    EXPECT_EQ(productionPercent(5400, 0), 0);
    EXPECT_EQ(minutesClock(7205), "120:05");
    EXPECT_EQ(hoursClock(3725), "01:02:05");
}

TEST(VillageRules, ShopStacksGrowWithTheLevel) {
    struct Case {
        int level, grade, smallest, largest;
    };
    for (Case c : {Case{99, 5, 3, 6},
                   {100, 5, 4, 9},
                   {199, 7, 4, 4},
                   {200, 5, 5, 10},
                   {499, 7, 5, 5},
                   {500, 1, 6, 132}}) {
        const float factor = GameUtil::getVillageShopItemCntFactor(c.level);
        EXPECT_EQ(shopStackSize(c.grade, factor, 0), c.smallest) << c.level;
        EXPECT_EQ(shopStackSize(c.grade, factor, 0.9999f), c.largest) << c.level;
    }
}

TEST(VillageRules, TicketsComeBackEveryEightHours) {
    constexpr int64_t kNow = 100 * kHourMs;
    struct Case {
        int held;
        int64_t age;
        int gained;
        int64_t ageAfter;
    };
    // Refilling stops at three held. Nine hours give one ticket and carry the odd hour over, while
    // a refill that reaches three, or gains nothing, leaves the start time as it was.
    for (Case c : {Case{3, 50 * kHourMs, 0, 50 * kHourMs},
                   {5, 50 * kHourMs, 0, 50 * kHourMs},
                   {0, 9 * kHourMs, 1, kHourMs},
                   {1, 20 * kHourMs, 2, 20 * kHourMs},
                   {0, kNow, 3, kNow},
                   {2, 8 * kHourMs - 1, 0, 8 * kHourMs - 1},
                   {2, -9 * kHourMs, 0, -9 * kHourMs}})
        EXPECT_EQ(ticketRefill(c.held, kNow - c.age, kNow), (TicketRefill{c.gained, kNow - c.ageAfter}))
            << c.held << " held, " << c.age << " ms";
}

TEST(VillageRules, TheContestPausesOnlyAroundItsReset) {
    // Cut down to 32 bits this gap would read as 0 and wrongly pause the contest.
    constexpr int64_t kWrap = int64_t{1} << 32;
    for (int64_t gap : {-1'799'999, 0, 1'799'999})
        EXPECT_TRUE(isRankCalcGap(gap)) << gap;
    for (int64_t gap : {int64_t{-1'800'000}, int64_t{1'800'000}, kWrap, -kWrap})
        EXPECT_FALSE(isRankCalcGap(gap)) << gap;
}

TEST(VillageRules, StarsRaiseTheStakesOfAHunt) {
    EXPECT_EQ(huntTerms(1, 1), (HuntTerms{60, 25, 3}));
    EXPECT_EQ(huntTerms(1, 2), (HuntTerms{340, 30, 3}));
    EXPECT_EQ(huntTerms(3, 5), (HuntTerms{17'180, 20, 12}));
    EXPECT_EQ(huntTerms(7, 10), (HuntTerms{322'710, 5, 67}));
    // Grades outside 1 to 7 are clamped to the nearer end.
    EXPECT_EQ(huntTerms(0, 4), huntTerms(1, 4));
    EXPECT_EQ(huntTerms(9, 4), huntTerms(7, 4));
}

TEST(VillageRules, AHuntIsWonByTheShareOfItsBattlePoint) {
    EXPECT_TRUE(isHuntWon(30, 60, 0.49f));
    EXPECT_FALSE(isHuntWon(30, 60, 0.5f));
    EXPECT_TRUE(isHuntWon(60, 60, 0.9999f));
    // 30000000 x 100 passes the 32-bit range before the division by 60, so the product needs a
    // wider type.
    EXPECT_EQ(huntChance(30'000'000, 60), 50'000'000);
    EXPECT_EQ(huntChance(30, 0), 0);

    EXPECT_EQ(consolation(25, 80), 6); // 8 x 80 / 100 = 6.4
    // A third of 3 is 1, and 80 percent of that rounds down to 0, so the floor of one medal
    // applies.
    EXPECT_EQ(consolation(3, 80), 1);
    EXPECT_EQ(consolation(128, 0), 1);
}

} // namespace
