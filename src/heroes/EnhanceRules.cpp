/*
 * Works out how many steps a hero can still take in each kind of upgrade and what they cost, and
 * carries out the purchase. The queries read the record they are given and change nothing, so they
 * can be asked while buttons are drawn. buy repeats the canBuy check itself and does not rely on
 * its caller for it. Caps and prices of gear come from the catalogue entry of the piece now worn,
 * so they change when that piece evolves.
 */
#include "heroes/EnhanceRules.h"

#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

#include <algorithm>
#include <cmath>

namespace enhanceRules {
namespace {

using enum EnhanceKind;

constexpr int kMaxHeroLevel = 999;
constexpr int kMaxTrainingLevel = 99;
constexpr int kEvolvingLevel = 10; // Gear that reaches it becomes its successor, at level 0.

// Indexed by the value of EnhanceKind, so the order here has to match the enum. levelOf and raise
// both go through it.
constexpr int gmHeroData::*kLevelFields[kEnhanceKindCount] = {
    &gmHeroData::lv, &gmHeroData::weapon_lv, &gmHeroData::armor_lv, &gmHeroData::str_lv, &gmHeroData::hp_lv};

// Gear with a successor may take the step to 10, which evolves it; the last of a line stops at 9.
// At level 7 that leaves 3 steps or 2. The max keeps a stored level above the cap from giving a
// negative count.
int stepsLeft(const gmHeroData& hero, EnhanceKind kind) {
    const auto gearCap = [](int successor) { return successor != 0 ? kEvolvingLevel : kEvolvingLevel - 1; };
    const int cap = kind == Level    ? kMaxHeroLevel
                    : kind == Weapon ? gearCap(catalog::weapon(hero.weapon_id).next1())
                    : kind == Armor  ? gearCap(catalog::armor(hero.armor_id).next())
                                     : kMaxTrainingLevel;
    return std::max(cap - levelOf(hero, kind), 0);
}

int64_t gearStepPrice(int grade, int level) {
    // The fraction is cut off: grade 1 costs 10^2.15 / 10 = 14 at level 0 and 19^2.15 / 10 = 56 at
    // level 9.
    return static_cast<int64_t>(std::pow(grade * 10 + level, 0.15 * grade + 2.0) / 10);
}

/// The price of leaving `level`.
int64_t stepPrice(const gmHeroData& hero, EnhanceKind kind, int level) {
    switch (kind) {
    case Level: return static_cast<int64_t>(std::pow(level, 2.4) * 10);
    case Weapon: return gearStepPrice(catalog::weapon(hero.weapon_id).grade(), level);
    case Armor: return gearStepPrice(catalog::armor(hero.armor_id).grade(), level);
    // Training starts at level 0, hence the + 1: the first step costs 10, the fifth 50.
    default: return int64_t{level + 1} * 10;
    }
}

void raise(gmHeroData& hero, EnhanceKind kind, int steps, int chosenWeapon) {
    int& level = hero.*kLevelFields[static_cast<int>(kind)];
    level += steps;
    if (level < kEvolvingLevel || (kind != Weapon && kind != Armor)) return;
    // canBuy has limited the steps to the cap of 10, so none are left over to carry into the
    // successor.
    level = 0;
    if (kind == Armor)
        hero.armor_id = catalog::armor(hero.armor_id).next();
    else
        hero.weapon_id = chosenWeapon != 0 ? chosenWeapon : catalog::weapon(hero.weapon_id).next1();
}

// Counts steps, not purchases. Training adds to none of the three missions.
void countDailyMission(EnhanceKind kind, int steps) {
    GameData* data = GameData::getInstance();
    if (kind == Level) data->countAchievement(AchievementIndex::DailyHeroLevel, steps);
    if (kind == Weapon) data->countAchievement(AchievementIndex::DailyWeaponUpgrade, steps);
    if (kind == Armor) data->countAchievement(AchievementIndex::DailyArmorUpgrade, steps);
}

} // namespace

int levelOf(const gmHeroData& hero, EnhanceKind kind) {
    return hero.*kLevelFields[static_cast<int>(kind)];
}

bool isCapped(const gmHeroData& hero, EnhanceKind kind) {
    return stepsLeft(hero, kind) == 0;
}

int stepsToNextTen(const gmHeroData& hero, EnhanceKind kind) {
    // For a hero's level, 27 gives 3 and 30 gives 10, but 995 gives 4, as the cap of 999 comes
    // first. At a cap the result is 0, which canBuy refuses.
    return std::min(10 - levelOf(hero, kind) % 10, stepsLeft(hero, kind));
}

MoneyType currency(EnhanceKind kind) {
    return kind == AttackTraining || kind == HpTraining ? MoneyType::Gem : MoneyType::Gold;
}

int64_t getPrice(const gmHeroData& hero, EnhanceKind kind, int steps) {
    int64_t price = 0;
    // Each step has its own price: three steps of training from level 0 cost 10 + 20 + 30 = 60.
    for (int i = 0; i < steps; ++i)
        price += stepPrice(hero, kind, levelOf(hero, kind) + i);
    return price;
}

bool canBuy(const gmHeroData& hero, EnhanceKind kind, int steps) {
    return steps >= 1 && steps <= stepsLeft(hero, kind) &&
           UserInventory::getInstance()->canAfford(currency(kind), getPrice(hero, kind, steps));
}

bool needsWeaponChoice(const gmHeroData& hero, EnhanceKind kind, int steps) {
    return kind == Weapon && hero.weapon_lv + steps >= kEvolvingLevel &&
           catalog::weapon(hero.weapon_id).next2() != 0;
}

bool buy(int heroSeq, EnhanceKind kind, int steps, int chosenWeapon, const std::function<void()>& paid) {
    GameData* data = GameData::getInstance();
    gmHeroData* hero = data->getHero(heroSeq);
    if (!hero || !canBuy(*hero, kind, steps)) return false;
    // Taken before raise, which changes the level and perhaps the gear that the price depends on.
    const int64_t price = getPrice(*hero, kind, steps);
    const auto pay = [&] {
        UserInventory::getInstance()->addMoney(currency(kind), -price);
        if (paid) paid();
    };
    raise(*hero, kind, steps, chosenWeapon);
    if (chosenWeapon != 0) {
        // The chosen successor is in place and saved before it is paid for.
        data->setHeroStat(heroSeq);
        UserDatabase::getInstance()->saveHeroData(heroSeq);
        pay();
        countDailyMission(kind, steps);
        return true;
    }
    if (kind == Weapon) countDailyMission(kind, steps);
    pay();
    if (kind != Weapon) countDailyMission(kind, steps);
    data->setHeroStat(heroSeq);
    UserDatabase::getInstance()->saveHeroData(heroSeq);
    return true;
}

} // namespace enhanceRules
