/*
 * Checks the restaurant's rules as plain functions on a signed-in state, without building a
 * screen. Time stands still at a fixed server time, and the tests move timers or the clock around
 * it. Chance is handled in two ways: many draws show which outcomes can occur, and scripted draws
 * pin down a single one. Some tests also look at what is written to storage, or restart to read it
 * back.
 */
#include "restaurant/LargeOrderRules.h"
#include "restaurant/NewsRules.h"
#include "restaurant/RestaurantCodes.h"
#include "restaurant/StreetRules.h"
#include "restaurant/Villages.h"
#include "restaurant/VisitorRules.h"
#include "state/Catalog.h"
#include "state/StateTest.h"
#include "support/ScriptedDraws.h"
#include "support/StepRecorder.h"

#include <set>

using ObjectId::quest;
using testing::ElementsAre;

namespace {

constexpr int kBread = ObjectId::StarterDish;
constexpr int kGranny = 10040001;

class RestaurantRulesTest : public StateTest {
protected:
    RestaurantRulesTest() {
        signIn();
        data->serverTime = 1000 * kDayMs;
    }

    // The due time is kept in milliseconds, whatever the field is called; a negative offset makes
    // the timer overdue.
    void setDue(TimerId id, int64_t fromNowMs) {
        data->getTimerData(id)->targetSec = data->serverTime + fromNowMs;
    }
    int64_t dueIn(TimerId id) const { return data->getTimerDueTime(id) - data->serverTime; }

    // With 300 draws, missing one of three equally likely results has a chance of about (2/3)^300,
    // so the check is steady. The set is sorted, which is why the expected values are listed in
    // ascending order.
    template <class Draw>
    static std::set<int> outcomes(Draw draw) {
        std::set<int> seen;
        for (int i = 0; i < 300; ++i)
            seen.insert(draw());
        return seen;
    }
};

TEST_F(RestaurantRulesTest, VisitorsOrderTheLastFavouriteOrAnyDish) {
    const std::vector menu{11, 12, 13};
    // The favourites 99 and 0 are not on the menu and have no effect. Dish 13 wins over 11, which
    // is also liked.
    const VisitorOrder order = chooseOrder(menu, {13, 11, 99, 0});
    EXPECT_EQ(order.dish, 13);
    EXPECT_TRUE(order.liked);
    EXPECT_EQ(counterSpotOffset(menu, 13), 790);

    EXPECT_THAT(outcomes([&] { return chooseOrder(menu, {}).dish; }), ElementsAre(11, 12, 13));
    EXPECT_FALSE(chooseOrder(menu, {}).liked);
    {
        // Each swap takes the remainder of a whole draw: 2 % 2 swaps the first two, 5 % 3 leaves the last.
        ScriptedDraws draws{2, 5};
        EXPECT_EQ(chooseOrder(menu, {}).dish, 13);
        // Three dishes take two swaps, and no further draw decides which one is ordered.
        EXPECT_EQ(draws.left(), 0);
    }
    // With nothing on the menu the dish is 0, even for a visitor with a favourite.
    EXPECT_EQ(chooseOrder({}, {11}).dish, 0);
    EXPECT_EQ(counterSpotOffset({}, 0), 610);
}

TEST_F(RestaurantRulesTest, DressesShortenTheWaitByAFifthAtMost) {
    // The first dress changes nothing, and each further one takes off one percent: 2 dresses give
    // 99, 21 give 80. From there the wait stays at 80.
    for (const auto& [dresses, wait] : {std::pair{1, 100}, {2, 99}, {21, 80}, {25, 80}})
        EXPECT_FLOAT_EQ(shortenedByDresses(100, dresses), wait) << dresses;
}

TEST_F(RestaurantRulesTest, LikedDishesRaiseLikabilityByTheirGrade) {
    // A liked dish gives 1 plus half the grade, rounded up: grade 3 gives 1 + 2 = 3, grade 5 gives
    // 1 + 3 = 4. A dish that isn't liked gives 1, and so does the starter dish even when liked.
    for (const auto& [grade, gain] : {std::pair{1, 2}, {2, 2}, {3, 3}, {4, 3}, {5, 4}})
        EXPECT_EQ(likabilityGain(kTutorialDish, grade, true), gain) << grade;
    EXPECT_EQ(likabilityGain(kTutorialDish, 5, false), 1);
    EXPECT_EQ(likabilityGain(kBread, 1, true), 1);
}

TEST_F(RestaurantRulesTest, ASaleCreditsEverythingOnceAndTheFirstQuestOnlyForItsDish) {
    inventory->addItem(kBread, 2);
    inventory->addItem(kTutorialDish, 1);
    gmNpcData& npc = *data->getNpc(ObjectId::FirstVisitor);
    // Two below the maximum, the plain sale is too small to make a friend. The liked sale then has
    // to stop at the maximum, and the friend is counted once.
    npc.likability = npc.max_like - 2;
    const int64_t before = gold();

    bookSale({.npcId = npc.npcId, .dish = kBread, .price = 10});
    EXPECT_EQ(gold() - before, 10);
    EXPECT_EQ(backup->getExp(), 10);
    EXPECT_EQ(inventory->getItemCnt(kBread), 1);
    EXPECT_EQ(data->getUserInt(UserDataKey::QuestCnt), 0);
    EXPECT_EQ(data->getAchievementValue(AchievementIndex::NpcFriends), 0);

    bookSale({.npcId = npc.npcId, .dish = kTutorialDish, .price = 20, .liked = true});
    EXPECT_EQ(data->getUserInt(UserDataKey::QuestCnt), 1);
    EXPECT_EQ(npc.likability, npc.max_like);
    EXPECT_EQ(data->getAchievementValue(AchievementIndex::NpcFriends), 1);
    EXPECT_EQ(data->getAchievementValue(AchievementIndex::RepeatServe), 2);
}

TEST_F(RestaurantRulesTest, LargeOrderTerms) {
    const auto terms = [](int grade, int price, float roll) {
        // Gold is 98 percent of portions times price: 14 portions at 10 make 137.2, paid as 137.
        // The roll moves grade 1 between 10 and 14 portions, and even the highest roll doesn't
        // reach 15.
        const LargeOrderTerms order = largeOrderTerms(grade, price, roll);
        return std::vector{order.portions, order.gold, order.medals};
    };
    EXPECT_THAT(terms(5, 100, 0.99f), ElementsAre(2, 196, 6));
    EXPECT_THAT(terms(1, 10, 0), ElementsAre(10, 98, 4));
    EXPECT_THAT(terms(1, 10, 0.9999999f), ElementsAre(14, 137, 5));
    EXPECT_THAT(terms(3, 0, 0), ElementsAre(6, 0, 0));
}

TEST_F(RestaurantRulesTest, OrdersArriveInTheirLastSecondAndAreStored) {
    data->addFoodRecipe(kTutorialDish);
    // The three times lie on both sides of the limit: 999 ms left arrives, 1000 ms doesn't yet,
    // and one long overdue arrives too.
    data->largeOrders = {{.seq = 0, .targetTime = data->serverTime + 999},
                         {.seq = 1, .targetTime = data->serverTime + 1000},
                         {.seq = 2, .targetTime = data->serverTime - 1500}};
    StepRecorder rec;
    fillDueLargeOrders();
    // The list is written as each order arrives.
    EXPECT_EQ(rec.lines(StepRecorder::Write).size(), 2u);
    EXPECT_EQ(data->getLargeOrder(2)->isArrived, 1);
    // An arrived order can't be delivered while the stock is short; adding its exact count is
    // enough.
    EXPECT_FALSE(hasDeliverableLargeOrder());
    inventory->addItem(kBread, data->largeOrders[0].cnt);
    EXPECT_TRUE(hasDeliverableLargeOrder());

    finishLoading();
    // The state is read back from storage here, so both the drawn dish and the arrival marks must
    // have been saved.
    restart();
    EXPECT_EQ(data->getLargeOrder(0)->foodId, kBread);
    EXPECT_EQ(data->getLargeOrder(0)->isArrived, 1);
    EXPECT_EQ(data->getLargeOrder(1)->isArrived, 0);
}

TEST_F(RestaurantRulesTest, OnlyAnOrderOnTheBoardCallsForTheAlertButAnyNonZeroStateMayBeMarked) {
    inventory->addItem(kBread, 3);
    data->largeOrders = {{.seq = 1, .foodId = kBread, .cnt = 3, .isArrived = 2}};
    EXPECT_FALSE(hasArrivedLargeOrder());
    EXPECT_TRUE(hasDeliverableLargeOrder());
    // Nine are ordered with three in stock: the alert needs state 1, not enough goods.
    data->largeOrders.push_back({.seq = 2, .foodId = kBread, .cnt = 9, .isArrived = 1});
    EXPECT_TRUE(hasArrivedLargeOrder());
}

TEST_F(RestaurantRulesTest, AnEventHoldsTheOthersOffForItsDay) {
    // Starting an event lifts the other cooldowns to at least a day. Ten hours become 24, while 30
    // hours are longer already and stay.
    setDue(TimerId::CherryCooldown, 10 * kHourMs);
    setDue(TimerId::SummerCooldown, 30 * kHourMs);
    setDue(TimerId::SantaCooldown, 10 * kDayMs); // The introduction starts it all the same.
    ASSERT_TRUE(canStartEvent(VillageType::Dark));
    startSeasonalEvent(SeasonalEvent::Santa);

    EXPECT_EQ(data->getCurrentEvent(), SeasonalEvent::Santa);
    EXPECT_EQ(dueIn(TimerId::SantaRunning), kDayMs);
    EXPECT_EQ(dueIn(TimerId::SantaCooldown), 7 * kDayMs);
    EXPECT_EQ(dueIn(TimerId::CherryCooldown), kDayMs);
    EXPECT_EQ(dueIn(TimerId::SummerCooldown), 30 * kHourMs);
    EXPECT_FALSE(canStartEvent(VillageType::Dark));

    // The running time is over by a millisecond, so another event may begin. Santa's own cooldown
    // still has about six days to go, and home has no event.
    data->serverTime += kDayMs + 1;
    EXPECT_TRUE(canStartEvent(VillageType::Dark));
    EXPECT_FALSE(canStartEvent(VillageType::Santa));
    EXPECT_FALSE(canStartEvent(VillageType::Home));
}

TEST_F(RestaurantRulesTest, CountdownNeverGoesNegative) {
    // 3661 seconds are one hour, one minute and one second; the 999 ms are dropped, not rounded
    // up.
    EXPECT_EQ(countdownText(3661'999), "01 : 01 : 01");
    EXPECT_EQ(countdownText(999), "00 : 00 : 00");
    EXPECT_EQ(countdownText(-5000), "00 : 00 : 00");
}

TEST_F(RestaurantRulesTest, TheStreetOffersMoreToThoseWhoAreFurtherOn) {
    using namespace GameLayerPopupCode;
    using namespace CritterKind;
    EXPECT_THAT(outcomes([] { return drawBalloonPrize(15); }), ElementsAre(BalloonIngredients, BalloonGems));
    EXPECT_THAT(outcomes([] { return drawBalloonPrize(16); }),
                ElementsAre(BalloonIngredients, BalloonGems, BalloonFever));
    EXPECT_THAT(outcomes([] { return drawCritterKind(VillageType::Home, 9); }), ElementsAre(GreenOnion));
    EXPECT_THAT(outcomes([] { return drawCritterKind(VillageType::Dark, 10); }), ElementsAre(Ghost, Gosari));

    // A float rounds this draw up to one half, and each choice takes the share of that half.
    constexpr int kJustBelowHalf = (1 << 30) - 1;
    // The scripted draw is in force only while the choice runs, so each case starts from the same
    // value.
    const auto drawn = [](auto choose) {
        const ScriptedDraws draws{kJustBelowHalf};
        return choose();
    };
    EXPECT_EQ(drawn([] { return drawCritterKind(VillageType::Dark, 10); }), Ghost);
    EXPECT_EQ(drawn([] { return drawBalloonPrize(15); }), BalloonIngredients);
    EXPECT_EQ(drawn([] { return drawEventHero(1); }), 10050091);
    EXPECT_EQ(drawn([] { return drawRevisitWait(kGranny); }), catalog::npc(kGranny).cool() + 10);
}

TEST_F(RestaurantRulesTest, AnOverdueBalloonComesAMinuteAfterTheStart) {
    const int64_t now = data->serverTime;
    // A time equal to now already counts as overdue, while one a millisecond later is kept. Zero,
    // for a time not yet set, draws a fresh wait of 60 to 90 minutes.
    EXPECT_EQ(resumedBalloonDueTime(now, now), now + kMinuteMs);
    EXPECT_EQ(resumedBalloonDueTime(now + 1, now), now + 1);
    EXPECT_THAT(resumedBalloonDueTime(0, now) - now,
                testing::AllOf(testing::Ge(kHourMs), testing::Lt(90 * kMinuteMs)));
}

TEST_F(RestaurantRulesTest, NewsWaitsForItsMoment) {
    setDue(TimerId::ShopVideoReward, kHourMs);
    // A free gem counts as ready within its last second: 1500 ms is too early, 999 ms is enough.
    setDue(TimerId::ShopFreeGem, 1500);
    EXPECT_FALSE(hasShopReward());
    setDue(TimerId::ShopFreeGem, 999);
    EXPECT_TRUE(hasShopReward());

    const int challenge = AchievementIndex::ChallengeBounty;
    data->setAchievementValue(challenge, catalog::achievement(ObjectId::FirstAchievement + challenge).goal());
    // The goal has been reached, but this achievement can't be claimed below level 100.
    data->setUserDataInt(UserDataKey::Level, 99);
    EXPECT_FALSE(hasClaimableAchievement());
    data->setUserDataInt(UserDataKey::Level, 100);
    EXPECT_TRUE(hasClaimableAchievement());
}

TEST_F(RestaurantRulesTest, LessonsAreSkippedForPlayersWhoArePastThem) {
    EXPECT_EQ(lessonForQuest(quest(15)), TutorialStep::MapLesson);
    EXPECT_EQ(lessonForQuest(quest(8)), TutorialStep::LotLesson);
    // A second dungeon type and a third bounty entry show that the player has been there, so the
    // same quests give no lesson.
    data->dungeons[0].dungeonType = 2;
    data->wantedList.resize(3);
    for (int n : {15, 8, 2})
        EXPECT_EQ(lessonForQuest(quest(n)), TutorialStep::Resting) << n;
}

} // namespace
