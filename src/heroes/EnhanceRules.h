// The five ways to make a hero stronger: their steps, caps and prices.
#pragma once

#include "state/Records.h"

#include <functional>

enum class EnhanceKind { Level = 0, Weapon = 1, Armor = 2, AttackTraining = 3, HpTraining = 4 };
constexpr int kEnhanceKindCount = 5;

namespace enhanceRules {

/// What a level of training adds, in percent.
constexpr int kTrainingPercent = 2;

int levelOf(const gmHeroData& hero, EnhanceKind kind);
bool isCapped(const gmHeroData& hero, EnhanceKind kind);
/// To the next multiple of ten, or to the cap if that comes first.
int stepsToNextTen(const gmHeroData& hero, EnhanceKind kind);

MoneyType currency(EnhanceKind kind);
int64_t getPrice(const gmHeroData& hero, EnhanceKind kind, int steps);
bool canBuy(const gmHeroData& hero, EnhanceKind kind, int steps);

/// Whether those steps evolve a weapon that has two successors.
bool needsWeaponChoice(const gmHeroData& hero, EnhanceKind kind, int steps);
/// Raises the hero, pays, counts the daily mission and saves; or changes nothing and returns false. A weapon
/// that evolves becomes `chosenWeapon`, or without one its first successor. `paid` runs right after the
/// payment.
bool buy(int heroSeq, EnhanceKind kind, int steps, int chosenWeapon = 0,
         const std::function<void()>& paid = {});

} // namespace enhanceRules
