/*
 * Computes hero stats, draw grades, prices and bounty terms purely from the numbers passed in.
 * Callers supply the random draw, as a percentage or as a fraction of one, and the functions map
 * it to a grade or difficulty. Results are whole numbers with the fraction dropped.
 */
#include "state/Formulas.h"

#include "state/Internals.h"

#include <cmath>

namespace {

constexpr int kPercent = 100;
constexpr int kPerMille = 1000;
// Totem bonuses count in ten-thousandths, so 100 of them make one percent. That is why the
// critical values below are divided by kPercent.
constexpr int kTotemScale = 10000;
constexpr int kPercentPerTraining = 2;
constexpr int kBaseCritDamage = 50;

/// `part` out of `whole` of the base, rounded toward zero.
int64_t share(int base, int64_t part, int whole) {
    // Multiplying in 64 bits before dividing keeps small shares: 50 percent of 7 is 350 / 100 = 3,
    // where dividing first would give 0.
    return int64_t{base} * saturate(part) / whole;
}

/// Climbs one grade from the lowest for each threshold that the draw exceeds.
int gradeAbove(int lowest, float percent, std::initializer_list<float> thresholds) {
    return lowest +
           static_cast<int>(std::ranges::count_if(thresholds, [=](float limit) { return percent > limit; }));
}

// Converting a double outside the range of int is undefined, so the clamp has to come first.
int truncate(double value) {
    return static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

} // namespace

void computeHeroStats(gmHeroData& hero, const HeroStatSources& sources) {
    const int atk = saturate(share(hero.lv, sources.heroAtk, kPerMille));
    const int hp = saturate(share(hero.lv, sources.heroHp, kPerMille));
    // Both kinds of training build on the base attack; heroes in saved games are balanced that way.
    const auto training = [atk](int64_t level) { return share(atk, level * kPercentPerTraining, kPercent); };

    // Bonuses add up on the base and do not compound. With a base of 120, weapon 20 plus level 5
    // gives 30, three trainings give 7 and a totem value of 1000 gives 12: 169 in all.
    hero.atk = saturate(atk + share(atk, int64_t{sources.weaponAtk} + hero.weapon_lv, kPercent) +
                        training(hero.str_lv) + share(atk, sources.totemAtk, kTotemScale));
    hero.hp = saturate(hp + share(hp, int64_t{sources.armorHp} + hero.armor_lv, kPercent) +
                       training(hero.hp_lv) + share(hp, sources.totemHp, kTotemScale));
    // The totem scales the weapon's defence, so it adds nothing when that is 0.
    hero.def = saturate(sources.weaponDef + share(sources.weaponDef, sources.totemDef, kTotemScale));
    hero.critRate = std::min(sources.totemCritRate / kPercent, kPercent);
    hero.critDamage = kBaseCritDamage + sources.totemCritDamage / kPercent;
}

int recruitGrade(RecruitKind kind, float percent, int64_t pity) {
    switch (kind) {
    case RecruitKind::Normal: return gradeAbove(1, percent, {70, 95});
    case RecruitKind::Premium:
        // Each point of pity lowers the three-star limit by one: at 10 a draw of 85 gives four
        // stars instead of three. The limit of 99 for five stars does not move.
        return percent <= 90 - static_cast<float>(pity) ? 3 : gradeAbove(4, percent, {99});
    case RecruitKind::FourStarOrBetter: return gradeAbove(4, percent, {88});
    }
    return 1;
}

int totemGrade(TotemRoll roll, float percent) {
    switch (roll) {
    // A draw equal to a limit stays below it: 95 gives grade 3, 96 gives grade 4.
    case TotemRoll::AnyGrade: return gradeAbove(1, percent, {50, 80, 95, 99});
    case TotemRoll::Grade1To3: return gradeAbove(1, percent, {80, 95});
    case TotemRoll::Grade3To5: return gradeAbove(3, percent, {90, 99});
    case TotemRoll::Grade4To5: return gradeAbove(4, percent, {90});
    }
    return 1;
}

int totemValue(int ability, int grade) {
    constexpr int kBaseValues[] = {15, 20, 10, 5, 15, 10, 10, 10, 3, 2, 3};
    // This check also guards the table index, so the table must follow the order of the abilities.
    // Grade 5 yields the full base: 15 becomes 1500, and 600 at grade 2.
    if (ability < TotemAbility::Attack || ability > TotemAbility::BatchLimit) return 0;
    return truncate(kBaseValues[ability - TotemAbility::Attack] * 100 * (grade * 0.2));
}

int priceAtGrade(int basePrice, int recipeGrade) {
    // Each grade above the first adds half the base price, so grade 3 costs double.
    return saturate(basePrice + share(basePrice, int64_t{recipeGrade} - 1, 2));
}

int bountyDifficulty(float unit) {
    // The minimum catches a unit of 1, which would draw 35.
    const int draw = std::min(static_cast<int>(unit * 34 + 1), 34);
    // Low draws are the hardest: 1 to 3 give difficulty 5, and 25 to 34 give 1. A unit of 0.5
    // draws 18, whose root truncates to 4, for difficulty 2.
    return std::clamp(6 - static_cast<int>(std::sqrt(draw)), 1, 5);
}

void computeBountyTerms(gmWantedData& bounty, int ingredientGrade, int playerLevel, int difficulty) {
    constexpr int kHourSeconds = 3600;
    constexpr int kSecondsPerGrade = 300;
    const double easiest = std::trunc(std::pow(std::max(playerLevel, 1), 1.5)) * 10;

    bounty.difficult = difficulty;
    bounty.coolTime = (ingredientGrade - 1) * kSecondsPerGrade + kHourSeconds;
    // Set before the rewards, which are derived from it. Level 4 at difficulty 3 gives 80 + 64 =
    // 144.
    bounty.battlePoint = truncate(easiest + easiest * 0.4 * (difficulty - 1));
    // Each ingredient grade halves the yield. For 144 points at grade 2 it is 12 / 2 = 6 an hour,
    // and 3900 seconds make that 6.5, paid as 6.
    const double perHour = std::sqrt(bounty.battlePoint) / std::pow(2, ingredientGrade - 1);
    bounty.rewardCnt = std::max(truncate(perHour * bounty.coolTime / kHourSeconds), 1);
    bounty.medal = truncate(std::pow(bounty.battlePoint, 0.31));
}

int eventOfferIngredientCount(int grade) {
    // Halves per grade: 120, 60, 30, 15, 7. The clamp keeps the shift valid for odd grades, and
    // from grade 8 the maximum still leaves 1.
    return std::max(120 >> std::clamp(grade - 1, 0, 30), 1);
}
