// The arithmetic of a fight, free of figures.
#pragma once

#include "state/Catalog.h"

#include <vector>

namespace PassiveId {
constexpr int Attack = 10130001;
constexpr int Defence = 10130002;
constexpr int CritRate = 10130003;
constexpr int PartyHeal = 10130004;
constexpr int AttackSpeed = 10130005;
constexpr int Meteor = 10130006;
constexpr int OverPower = 10130007;
constexpr int DoubleDrop = 10130008;
constexpr int SelfHeal = 10130009;
constexpr int Lightning = 10130010;
constexpr int WeakenMonsters = 10130011;
constexpr int PierceMonsters = 10130012;
constexpr int Polymorph = 10130013;
constexpr int Smash = 10130014;
} // namespace PassiveId

/// One passive of a party. All fighters of a battle share the list, and so the charge.
struct partySkill {
    int passiveId = 0;
    int level = 1; ///< How many members have it, up to 3.
    int charge = 0;

    /// The passive's percent at this level.
    int value() const { return catalog::passive(passiveId).valueAt(level); }
};

/// Appends the passive, or raises its level. 0 stands for no passive.
void addSkill(std::vector<partySkill>& skills, int passiveId);
/// The same for all passives of a kind of hero.
void addPartySkills(std::vector<partySkill>& skills, int heroId);
/// Null when the party lacks it.
const partySkill* findPartySkill(const std::vector<partySkill>& skills, int passiveId);

enum class AttackStyle { Melee, Splash, Arrow };

/// How a kind of weapon is held and swung.
struct WeaponKind {
    /// The kind of the starter weapon, which belongs to no job.
    static constexpr int kGeneric = 10090022;

    const char* slot;
    const char* attachment; ///< A format for the weapon's picture number.
    const char* windUp;     ///< The hit lands when this animation ends.
    const char* followThrough;
    int sound;
    AttackStyle style;
};

const WeaponKind& weaponKindOf(int type);

namespace HeroSpecies {
constexpr int kNoSlime = -1;
/// Whether heroes of that species hit a contest slime of that type harder.
bool beatsSlime(int species, int slimeType);
} // namespace HeroSpecies

/// What every critical hit but a hero's own blow adds, in percent.
constexpr int kFixedCritPercent = 50;

/// `percent` percent of `value`, truncated, without overflow.
int percentOfValue(int64_t value, int64_t percent);
/// What is left of a hit after the critical bonus and the defence. A defence of 200 halves it.
int damageDealt(int damage, bool crit, int critPercent, int defence);
/// The push away from the attacker that leaves the target on the field.
float clampedPush(float targetX, float attackerX, float knockback);
/// The attack grows as hit points go, by up to `overPower` percent.
int attackWithOverPower(int atk, int hp, int maxHp, int overPower);
/// What a splash weapon deals to those who stand by.
int splashDamage(int damage);

struct MonsterStats {
    int hp;
    int atk;
    int def;
    int moveSpeed;
    int attackInterval; ///< Whole seconds.
};

MonsterStats monsterStats(const catalog::Monster& monster, int level, int map);
