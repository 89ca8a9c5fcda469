#pragma once

#include "state/Records.h"

// The arithmetic behind GameData's rules, free of any state.

/// What a hero's stats are made of, besides the hero's own record.
struct HeroStatSources {
    int heroAtk = 0; ///< Thousandths for each level.
    int heroHp = 0;
    int weaponAtk = 0; ///< Percent.
    int weaponDef = 0;
    int armorHp = 0; ///< Percent.
    // Totem totals, in hundredths of a percent.
    int totemAtk = 0;
    int totemHp = 0;
    int totemDef = 0;
    int totemCritRate = 0;
    int totemCritDamage = 0;
};

/// Fills in the hero's derived stats.
void computeHeroStats(gmHeroData& hero, const HeroStatSources& sources);

/// The stars of a recruit for a draw from 0 to 100. Each point of `pity` moves one percent of a premium
/// contract's chance from three stars to four.
int recruitGrade(RecruitKind kind, float percent, int64_t pity);

/// The grade of a totem for a draw from 0 to 100.
int totemGrade(TotemRoll roll, float percent);
/// The strength of a totem's ability, in hundredths of a percent.
int totemValue(int ability, int grade);

/// Each grade of a recipe above the first adds half the price of the ingredients.
int priceAtGrade(int basePrice, int recipeGrade);

/// From 1 to 5 for a draw in [0, 1); the harder, the rarer.
int bountyDifficulty(float unit);
/// Fills in a bounty's time, battle points and rewards.
void computeBountyTerms(gmWantedData& bounty, int ingredientGrade, int playerLevel, int difficulty);

/// How many of an ingredient an event's shop sells in one offer: half as many for each grade.
int eventOfferIngredientCount(int grade);
