/*
 * Checks the helpers that turn numbers, times, ingredient ids and heroes into display text, mostly
 * at the values where the text changes.
 */
#include "framework/Formatting.h"

#include "support/ScreenTest.h"

namespace {

using FormattingTest = ScreenTest;

TEST_F(FormattingTest, Commas) {
    // The smallest 64-bit value has no positive counterpart, so code that simply negates would
    // overflow. For -120 no comma may follow the sign.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},          {999, "999"},        {-120, "-120"},
        {-1000, "-1,000"}, {100000, "100,000"}, {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(GameUtil::long2comma(value), text);
}

TEST_F(FormattingTest, RemainingTime) {
    game->serverTime = 1'800'000'000'000;
    // The results are as if 1,800 ms were taken off first: 1,801,800 leaves exactly 30 minutes,
    // one millisecond less falls under the limit, and two full hours read as 1h 59min. From days
    // upwards the minutes are dropped and a trailing space stays.
    const std::pair<int64_t, const char*> cases[] = {
        {-kDayMs, "Any moment now"}, {1'801'799, "Any moment now"},          {1'801'800, "0h 30min"},
        {2 * kHourMs, "1h 59min"},   {40 * kDayMs + 2 * kHourMs, "40d 1h "},
    };
    for (const auto& [ahead, text] : cases)
        EXPECT_EQ(GameUtil::getRemainTime(game->serverTime + ahead), text);
}

TEST_F(FormattingTest, TheCommonestIngredientsAreFoundFromTheFirstFloor) {
    EXPECT_EQ(GameUtil::getIngredientSource(10000102), "Clover Meadow 1F");
    EXPECT_EQ(GameUtil::getIngredientSource(10000103), "Clover Meadow 10F");
}

TEST_F(FormattingTest, AHeroGoesByItsNicknameIfItHasOne) {
    const gmHeroData hero{.seq = 12, .heroId = 10050001};
    // The settings key ends in the hero's seq, here 12, not its heroId. An empty nickname counts
    // as none.
    Settings::getInstance()->setString("heronick12", "Crumb");
    EXPECT_EQ(GameUtil::getHeroName(&hero), "Crumb");
    Settings::getInstance()->setString("heronick12", "");
    EXPECT_EQ(GameUtil::getHeroName(&hero), tr(hero.heroId));
}

} // namespace
