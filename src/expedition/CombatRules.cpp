/*
 * Computes the numbers of a fight from plain values and the catalog, and keeps a party's list of
 * passives. The functions hold no state; what changes is the skill list passed in by the caller.
 * Products are formed in 64 bits and brought back into int range by saturated(), so extreme stats
 * stop at the limits instead of wrapping round.
 */
#include "expedition/CombatRules.h"

#include "framework/SoundManager.h"
#include "state/ObjectIds.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int kMaxSkillLevel = 3;
constexpr int kHalvingDefence = 200;
constexpr float kFieldLeft = 50;
constexpr float kFieldRight = 750;
constexpr int kNormalMoveSpeed = 150;
constexpr int kHardestMap = 6;

int saturated(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

// A new passive starts at level 1 and each further member with it adds one. A fourth member leaves
// the level at 3.
void addSkill(std::vector<partySkill>& skills, int passiveId) {
    if (passiveId == 0) return;
    const auto known = std::ranges::find(skills, passiveId, &partySkill::passiveId);
    if (known == skills.end())
        skills.push_back({passiveId});
    else
        known->level = std::min(known->level + 1, kMaxSkillLevel);
}

void addPartySkills(std::vector<partySkill>& skills, int heroId) {
    for (const int passiveId : catalog::hero(heroId).passives())
        addSkill(skills, passiveId);
}

// The result points into the vector, so a later addSkill, which may move the entries, can make it
// invalid.
const partySkill* findPartySkill(const std::vector<partySkill>& skills, int passiveId) {
    const auto found = std::ranges::find(skills, passiveId, &partySkill::passiveId);
    return found == skills.end() ? nullptr : &*found;
}

const WeaponKind& weaponKindOf(int type) {
    using enum AttackStyle;
    // clang-format off
    static constexpr WeaponKind
        plain   {"sword",    "sword/10005001", "attack1a",      "attack1b",      Sound::Sword1, Melee},
        sword   {"sword",    "sword/%d",       "attack1a",      "attack1b",      Sound::Sword1, Melee},
        spear   {"spear",    "sword/%d",       "spearattack1a", "spearattack1b", Sound::Sword2, Melee},
        lance   {"spear",    "sword/%d",       "spearattack1a", "spearattack1b", Sound::Sword2, Splash},
        axe     {"sword",    "sword/%d",       "axeattack1a",   "axeattack1b",   Sound::Axe,    Melee},
        bow     {"bow",      "bow/%d",         "bowattack1a",   "bowattack1b",   Sound::Arrow,  Arrow},
        crossbow{"crossbow", "crossbow/%d",    "clossbowack1a", "clossbowack1b", Sound::Arrow,  Arrow},
        pistol  {"pistol",   "pistol/%d",      "pistolack1a",   "pistolack1b",   Sound::Gun,    Melee},
        shotgun {"shotgun",  "shotgun/%d",     "shotgunack1a",  "shotgunack1b",  Sound::Cannon, Splash};
    // Indexed by the last part of the type id, so the order is fixed by the ids: 7 is the lance,
    // 12 the crossbow.
    static constexpr const WeaponKind* bySerial[] = {
        &plain, &sword, &sword, &spear, &axe, &sword, &spear, &lance,
        &bow, &bow, &pistol, &bow, &crossbow, &pistol, &shotgun};
    // clang-format on
    const int serial = type - makeObjectId(ObjectIdPrefix::WeaponKind, 0);
    // A serial outside 0 to 14 gets the plain sword. The kinds are static, so the returned
    // reference stays valid.
    return serial >= 0 && serial < std::ssize(bySerial) ? *bySerial[serial] : plain;
}

// Two species beat each slime type; for type 1 they are 10060003 and 10060005. kNoSlime is
// negative and fails the range test, so it gives no bonus.
bool HeroSpecies::beatsSlime(int species, int slimeType) {
    constexpr int beaters[][2] = {{10060001, 10060002}, {10060003, 10060005}, {10060004, 10060006}};
    return slimeType >= 0 && slimeType < std::ssize(beaters) &&
           (species == beaters[slimeType][0] || species == beaters[slimeType][1]);
}

int percentOfValue(int64_t value, int64_t percent) {
    return saturated(value * percent / 100);
}

// The critical bonus is added before the defence is taken off. A critical hit of 100 at 50 percent
// is 150; defence 100 removes 150 * 100 / 300 = 50 and leaves 100. A negative defence counts as 0,
// which also keeps the divisor at 200 or more.
int damageDealt(int damage, bool crit, int critPercent, int defence) {
    const int64_t raw = int64_t{damage} + (crit ? percentOfValue(damage, critPercent) : 0);
    const int64_t armour = std::max(defence, 0);
    return saturated(raw - raw * armour / (armour + kHalvingDefence));
}

// Positive pushes go right. A target at 700, hit from 600 with a knockback of 80, moves only 50,
// to the edge at 750. Equal positions push to the left.
float clampedPush(float targetX, float attackerX, float knockback) {
    return targetX > attackerX ? std::min(knockback, kFieldRight - targetX)
                               : std::max(-knockback, kFieldLeft - targetX);
}

// With an attack of 100, 25 of 100 hit points and an overPower of 40, the bonus is 75 * 40 / 100 =
// 30 percent, so the result is 130. The early return avoids dividing by zero.
int attackWithOverPower(int atk, int hp, int maxHp, int overPower) {
    if (maxHp <= 0) return atk;
    return saturated(int64_t{atk} + percentOfValue(atk, int64_t{maxHp - hp} * overPower / maxHp));
}

int splashDamage(int damage) {
    // Integer division makes 45 into 4; a hit below 10 still deals 1.
    return std::max(damage / 10, 1);
}

MonsterStats monsterStats(const catalog::Monster& monster, int level, int map) {
    // The step per map doubles from map 6 on: map 5 gives 150 percent, map 6 gives 220. A level 10
    // monster with 100 percent hp has 240 base points, so 360 and 528.
    const int mapPercent = 100 + map * (map < kHardestMap ? 10 : 20);
    return {.hp = percentOfValue(percentOfValue(level * 20 + 40, monster.hp()), mapPercent),
            .atk = percentOfValue(percentOfValue(int64_t{level + 2} * 2, monster.atk()), mapPercent),
            .def = percentOfValue(level / 10 + 10, mapPercent),
            .moveSpeed = percentOfValue(kNormalMoveSpeed, monster.move()),
            .attackInterval = monster.spd() / 100};
}
