/*
 * Checks the cooking arithmetic with plain calls, then the purchases that change stored state. The
 * first group hands in a chef's figures and compares the answer, without a fixture. The
 * KitchenPurchases group runs on StateTest, whose data and inventory the rule functions change, so
 * a test first brings a balance to an exact sum by adding the difference.
 */
#include "kitchen/CookingRules.h"

#include "state/StateTest.h"
#include "support/StepRecorder.h"

using namespace cooking;

TEST(CookingRules, ATotemSpeedsUpItsOwnWayOfCookingOnly) {
    // Bonuses are ten-thousandths added to the level's gain: level 3 gives 1.3, frying 1.3 + 0.02
    // and roasting 1.3 + 0.1. Type 0 gets the roasting figure.
    const gmChefData chef{.level = 3, .roastBonus = 1000, .fryBonus = 200};
    EXPECT_FLOAT_EQ(gaugeGain(chef, CookType::Fry), 1.32f);
    EXPECT_FLOAT_EQ(gaugeGain(chef, CookType::Simmer), 1.3f);
    EXPECT_FLOAT_EQ(gaugeGain(chef, CookType::Roast), 1.4f);
    EXPECT_FLOAT_EQ(gaugeGain(chef, 0), 1.4f);
    EXPECT_EQ(portionYield(chef, 0), 1);
    EXPECT_EQ(portionYield({.doubleDishBonus = 500}, 0.049f), 2);
    EXPECT_EQ(portionYield({.doubleDishBonus = 500}, 0.051f), 1);
    // The chance is weighed in single precision, where this roll reaches 1234 exactly.
    EXPECT_EQ(portionYield({.doubleDishBonus = 1234}, 0.1233999952673912f), 1);
}

TEST(CookingRules, TimesABatch) {
    // The count is one above the whole steps that fit: 10 / 1.5 is 6.67, hence 7, and 10 / 1 gives
    // 11.
    EXPECT_EQ(loopsPerPortion(10, 1), 11);
    EXPECT_EQ(loopsPerPortion(10, 1.5f), 7);
    EXPECT_EQ(batchMs(3, 0, 22), 66'000);
    // A gauge of 50 percent leaves 2.5 portions of 22 seconds.
    EXPECT_EQ(batchMs(3, 50, 22), 55'000);
    EXPECT_EQ(batchMs(31, 0, 33.48686981201172f), 1'038'093); // 31 x 33.48687, not 30 portions and a whole
    EXPECT_EQ(remainingTimeText(59'999), "59 Sec");
    EXPECT_EQ(remainingTimeText(60'000), "1 Min");
    EXPECT_EQ(remainingTimeText(119'999), "1 Min");
}

TEST(CookingRules, CatchesUpOnFivePortionsOfAHundredSeconds) {
    // The last argument, 40, is a full gauge. With 250 seconds left, two portions are untouched
    // and a third is half done, so 3 remain at gauge 20. Less than a second counts as finished.
    // Time beyond five portions turns into a negative gauge: 600 seconds is one portion too many,
    // hence -40.
    const struct {
        int64_t remainingMs;
        int left;
        float gauge;
    } cases[] = {{250'000, 3, 20}, {500'000, 5, 0},   {1000, 1, 39.6f},    {999, 0, 0},
                 {-1, 0, 0},       {600'000, 5, -40}, {-30 * kDayMs, 0, 0}};
    for (const auto& [remainingMs, left, gauge] : cases) {
        const BatchProgress progress = catchUp(5, remainingMs, 100, 40);
        EXPECT_EQ(progress.portionsLeft, left) << remainingMs;
        EXPECT_FLOAT_EQ(progress.gauge, gauge) << remainingMs;
    }
    // A chef who has become faster keeps the end time.
    EXPECT_EQ(batchMs(5, -100, 100), 600'000);
    EXPECT_EQ(batchTimeText(59), "00:59");
    EXPECT_EQ(batchTimeText(3725), "62:05");
}

TEST(CookingRules, TheBatchSizeWrapsAround) {
    EXPECT_EQ(maxBatchSize({.craft_level = 3, .batchLimitBonus = 250}), 15);
    EXPECT_EQ(nextBatchSize(9, 10), 10);
    EXPECT_EQ(nextBatchSize(10, 10), 1);
    EXPECT_EQ(previousBatchSize(7, 10, 3), 6);
    // Stepping below 1 jumps to the limit or the stock, whichever is smaller, but not below 1.
    for (const auto& [inStock, count] : {std::pair{3, 3}, {50, 10}, {0, 1}})
        EXPECT_EQ(previousBatchSize(1, 10, inStock), count) << inStock;
}

using KitchenPurchases = StateTest;

TEST_F(KitchenPurchases, AnUpgradeNeedsItsWholePriceAndEndsAtTheCap) {
    data->getChef(1)->craft_level = 19;
    inventory->addMoney(MoneyType::Medal, 1999 - inventory->getUserMoney(MoneyType::Medal));
    EXPECT_FALSE(buyUpgrade(1, Upgrade::BatchSize));
    // The balance is now 7000 and the upgrade takes 2000. The second attempt fails at level 20
    // with 5000 medals still in hand.
    inventory->addMoney(MoneyType::Medal, 5001);
    EXPECT_TRUE(buyUpgrade(1, Upgrade::BatchSize));
    EXPECT_FALSE(buyUpgrade(1, Upgrade::BatchSize));
    EXPECT_EQ(data->getChef(1)->craft_level, 20);
    EXPECT_EQ(inventory->getUserMoney(MoneyType::Medal), 5000);

    EXPECT_EQ(upgradeOffer({.level = 49}, Upgrade::Speed).price, 25'000);
    EXPECT_FALSE(upgradeOffer({.level = 99}, Upgrade::Speed).atCap);
    EXPECT_TRUE(upgradeOffer({.level = 100}, Upgrade::Speed).atCap);
}

TEST_F(KitchenPurchases, AFullKitchenIsStillThereAfterARestart) {
    signIn();
    // One coin short of the seven hires that lead from one chef to eight, so the loop stops at
    // seven chefs.
    inventory->addMoney(MoneyType::Gold, 2'223'499 - inventory->getUserMoney(MoneyType::Gold));
    while (hireChef()) {
    }
    EXPECT_EQ(data->chefs.size(), 7u);
    inventory->addMoney(MoneyType::Gold, 1);
    EXPECT_TRUE(hireChef());
    restart();
    EXPECT_EQ(data->chefs.size(), 8u);
    EXPECT_EQ(inventory->getUserMoney(MoneyType::Gold), 0);
}

TEST_F(KitchenPurchases, MasteryStopsAtTheGradesThreshold) {
    addMastery(ObjectId::StarterDish, 95);
    addMastery(ObjectId::StarterDish, 10);
    EXPECT_EQ(data->getFoodRecipeData(ObjectId::StarterDish)->masterRate, 100);
}

TEST_F(KitchenPurchases, AHireCountsForTheQuestAndStoresTheChefBeforeItIsPaid) {
    signIn();
    data->setUserDataInt(UserDataKey::QuestStep, ObjectId::quest(2));
    inventory->addMoney(MoneyType::Gold, 500 - gold());
    StepRecorder rec;
    EXPECT_TRUE(hireChef());
    Lines nodes;
    // The stored chef is cut off at its brace, which leaves the trailing space expected below. A
    // line without a brace is kept whole.
    for (const std::string& line : rec.lines())
        nodes.push_back(line.substr(0, line.find('{')));
    EXPECT_EQ(nodes, (Lines{"set user/uid/questCnt 1", "set cheflist/uid/2 ", "money gd -500 spend",
                            "set money/uid/gd 0"}));
}
