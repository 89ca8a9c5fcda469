/*
 * Pins the order of notes and writes on a signed-in player: a change of money or a timer is noted
 * first, and the write of its own record follows before the next change.
 */
#include "StateTest.h"
#include "support/StepRecorder.h"

namespace {

using MoneyAndTimersTest = StateTest;

TEST_F(MoneyAndTimersTest, EachChangeIsNotedBeforeItsOwnRecordIsSaved) {
    signIn();
    StepRecorder rec;
    // One gold more than the player has: the refused payment must leave neither a note nor a
    // write.
    EXPECT_FALSE(inventory->spendMoney(MoneyType::Gold, gold() + 1));
    EXPECT_TRUE(rec.lines().empty());

    inventory->addMoney(MoneyType::Gem, 5);
    const int64_t gems = inventory->getUserMoney(MoneyType::Gem);
    EXPECT_TRUE(inventory->spendMoney(MoneyType::Gem, 2));
    data->startTimer(TimerId::FreeRecruit, 60000);
    EXPECT_EQ(rec.lines(),
              (Lines{"money gm +5", "set money/uid/gm " + std::to_string(gems), "money gm -2 spend",
                     "set money/uid/gm " + std::to_string(gems - 2), "timer FreeRecruit +60000",
                     "set timerList/uid/3 {\"targetSec\":" + std::to_string(data->serverTime + 60000) +
                         ",\"type\":3}"}));
    EXPECT_EQ(rec.lines({StepRecorder::Money, StepRecorder::Timer}),
              (Lines{"money gm +5", "money gm -2 spend", "timer FreeRecruit +60000"}));
}

} // namespace
