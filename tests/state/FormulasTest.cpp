/*
 * Checks the pure calculations of the game at the values where their results change: hero stats,
 * recruit and totem grades, bounties and levels. The tests of GameRandom then show that a seed
 * repeats its series and that ScriptedDraws can replace it. Other tests rely on that script to fix
 * an outcome.
 */
#include "state/Formulas.h"

#include "state/GameRandom.h"
#include "state/StateUtil.h"
#include "support/ScriptedDraws.h"
#include "support/StepRecorder.h"

#include <gtest/gtest.h>

#include <map>

TEST(Formulas, HeroStats) {
    gmHeroData hero{.lv = 10, .weapon_lv = 3, .str_lv = 5, .hp_lv = 5};
    HeroStatSources sources{
        .heroAtk = 2500, .heroHp = 12000, .weaponAtk = 20, .weaponDef = 40, .armorHp = 10};
    const auto stats = [&] {
        computeHeroStats(hero, sources);
        return std::vector{hero.atk, hero.hp, hero.def, hero.critRate, hero.critDamage};
    };
    EXPECT_EQ(stats(), (std::vector{32, 134, 40, 0, 50}));

    sources.totemAtk = 2000;
    sources.totemHp = 2500;
    sources.totemDef = 1000;
    sources.totemCritRate = 15000;
    sources.totemCritDamage = 2500;
    // The totem values are hundredths of a percent. 1000 lifts the defence of 40 by a tenth to 44,
    // 2500 adds 25 to the critical damage of 50, and 15000 would make a rate of 150, which is held
    // at 100.
    EXPECT_EQ(stats(), (std::vector{37, 164, 44, 100, 75}));

    hero.lv = hero.str_lv = INT32_MAX;
    // The attack stops at the largest int instead of wrapping to a negative number.
    EXPECT_EQ(stats()[0], INT32_MAX);
}

TEST(Formulas, RecruitGrades) {
    using enum RecruitKind;
    // Limits belong to the lower grade: a normal draw of 70 gives grade 1 and 70.1 gives 2. A pity
    // of 30 moves the premium limit from 90 to 60 and opens grade 5 above 99. The last row is a
    // kind outside the three named ones and gives grade 1.
    const struct {
        RecruitKind kind;
        float draw;
        int pity;
        int grade;
    } cases[] = {{Normal, 70, 0, 1},        {Normal, 70.1f, 0, 2},        {Normal, 95, 0, 2},
                 {Normal, 95.1f, 0, 3},     {Premium, 90, 0, 3},          {Premium, 90.1f, 0, 4},
                 {Premium, 60, 30, 3},      {Premium, 60.1f, 30, 4},      {Premium, 99, 30, 4},
                 {Premium, 99.1f, 30, 5},   {FourStarOrBetter, 88, 0, 4}, {FourStarOrBetter, 88.1f, 0, 5},
                 {RecruitKind{3}, 99, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(recruitGrade(c.kind, c.draw, c.pity), c.grade) << c.draw;
}

TEST(Formulas, TotemOddsAndValues) {
    const auto odds = [](TotemRoll roll) {
        std::vector<int> percentOfGrade(kMaxGrade);
        // Takes each whole draw from 1 to 100 once, so the counts are percentages. Grades start at
        // 1, the vector at 0.
        for (int draw = 1; draw <= 100; ++draw)
            ++percentOfGrade[totemGrade(roll, static_cast<float>(draw)) - 1];
        return percentOfGrade;
    };
    EXPECT_EQ(odds(TotemRoll::AnyGrade), (std::vector{50, 30, 15, 4, 1}));
    EXPECT_EQ(odds(TotemRoll::Grade1To3), (std::vector{80, 15, 5, 0, 0}));
    EXPECT_EQ(odds(TotemRoll::Grade3To5), (std::vector{0, 0, 90, 9, 1}));
    EXPECT_EQ(odds(TotemRoll::Grade4To5), (std::vector{0, 0, 0, 90, 10}));

    EXPECT_EQ(totemValue(TotemAbility::HitPoints, 3), 1200);
    EXPECT_EQ(totemValue(TotemAbility::BurstTime, 1), 40);
    EXPECT_EQ(totemValue(TotemAbility::BatchLimit, 5), 300);
    EXPECT_EQ(totemValue(0, 5), 0);
}

TEST(Formulas, Bounties) {
    std::map<int, int> chances;
    // The middles of 34 equal parts stay clear of rounding at the limits. The chances are
    // therefore 10, 9, 7, 5 and 3 in 34.
    for (int draw = 0; draw < 34; ++draw)
        ++chances[bountyDifficulty((static_cast<float>(draw) + 0.5f) / 34)];
    EXPECT_EQ(chances, (std::map<int, int>{{1, 10}, {2, 9}, {3, 7}, {4, 5}, {5, 3}}));

    const auto terms = [](int grade, int level, int difficulty) {
        gmWantedData bounty;
        computeBountyTerms(bounty, grade, level, difficulty);
        return std::vector{bounty.coolTime, bounty.battlePoint, bounty.rewardCnt, bounty.medal};
    };
    EXPECT_EQ(terms(3, 16, 3), (std::vector{4200, 1152, 9, 8}));
    EXPECT_EQ(terms(1, 1, 1), (std::vector{3600, 10, 3, 2}));
    EXPECT_EQ(terms(7, 2, 5), (std::vector{5400, 52, 1, 3}));
}

TEST(Formulas, Levels) {
    // Level n starts at 100 * (n - 1) * (n - 1): level 3 at 400 and level 999 at 99,600,400.
    // Negative experience still gives level 1.
    const std::pair<int, int> cases[] = {{-5, 1},  {99, 1},           {100, 2},         {399, 2},
                                         {400, 3}, {99'600'399, 998}, {99'600'400, 999}};
    for (const auto& [exp, level] : cases)
        EXPECT_EQ(GameUtil::getLevel(exp), level) << exp;
}

TEST(GameRandom, RepeatsFromASeedAndStaysInRange) {
    const auto run = [](uint32_t seed) {
        GameRandom::seed(seed);
        std::map<int, int> counts;
        for (int i = 0; i < 300; ++i)
            ++counts[GameRandom::between(5, 7)];
        return counts;
    };
    const auto counts = run(7);
    EXPECT_EQ(counts, run(7));
    EXPECT_NE(counts, run(8));
    EXPECT_EQ(counts.begin()->first, 5);
    EXPECT_EQ(counts.rbegin()->first, 7);

    // As a float, INT32_MAX rounds up to 2^31, and a plain division would give exactly 1 and an
    // index one past the end. The unit has to stay below 1.
    for (const int size : {1, 15, 100, 10000})
        EXPECT_EQ(static_cast<int>(GameRandom::toUnit(INT32_MAX) * static_cast<float>(size)), size - 1);
}

TEST(GameRandom, PlaysBackAScriptAndTellsTheRecorderOfEachDraw) {
    StepRecorder rec;
    {
        auto draws = ScriptedDraws::units({0.0295, 0.5});
        EXPECT_EQ(draws.left(), 2);
        EXPECT_EQ(static_cast<int>(GameRandom::unit() * 100), 2);
        EXPECT_EQ(GameRandom::below(2), 1);
        EXPECT_EQ(draws.left(), 0);
        // The script is used up but still in force, so this draw is recorded as unscripted. The
        // one after the block is not recorded, which makes three lines from four draws.
        GameRandom::next();
    }
    GameRandom::next();
    const Lines lines = rec.lines(StepRecorder::Draw);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "draw " + std::to_string(GameRandom::drawOf(0.0295)));
    EXPECT_EQ(lines[1], "draw 1073741824");
    EXPECT_TRUE(lines[2].ends_with(" unscripted")) << lines[2];

    // Turning a share into a draw may not lose any of it, or a test that scripts a value right at
    // a limit would land below it.
    for (const double u : {0.0, 0.0295, 0.0433, 0.417, 0.567, 0.999999})
        EXPECT_GE(GameRandom::toUnit(GameRandom::drawOf(u)), static_cast<float>(u)) << u;
    {
        ScriptedDraws raw{300};
        EXPECT_EQ(GameRandom::next() % 256, 44);
    }
    {
        // A float rounds this draw up to one half: a choice takes the share of the half, not of the draw.
        ScriptedDraws justBelowHalf{(1 << 30) - 1, (1 << 30) - 1};
        EXPECT_EQ(GameRandom::below(100), 50);
        // 500 is even; without the rounding the draw would give 499, which is odd.
        EXPECT_EQ(GameRandom::below(1000) % 2, 0);
    }
}
