/*
 * Builds a monster from its catalogue row and plays its attack in two animations. start_attack
 * begins the wind-up; when that ends, animationEnd lets startSkillEffect choose between a shot,
 * which brings its own damage, and a hit through startAttack, then plays the follow-through and
 * goes back to Idle. setMonster has to run before checkPassive, because it overwrites the attack
 * and defence that checkPassive lowers.
 */
#include "expedition/Monsters.h"

#include "expedition/Projectiles.h"
#include "framework/Figures.h"

#include <algorithm>

namespace {
constexpr float kBodyScale = 3;
constexpr std::string_view kWindUp = "attack1a";
constexpr std::string_view kFollowThrough = "attack1b";

constexpr int kWaveMonster = 10110014;
constexpr int kHarmlessMonster = 10110018;
constexpr int kShockwaveMonster = 10110041;

// Gives each shot type a function of one signature, so that kShooters can hold plain pointers to
// them.
template <class Shot>
void shoot(Creature& monster, Vec2 from, Vec2 to) {
    launch<Shot>(monster, 0, from, to); // it hits with its owner's attack
}

struct Shooter {
    int monsterType;
    void (*fire)(Creature&, Vec2 from, Vec2 to);
    float aimHeight;
};

constexpr float kChest = 50;
constexpr float kFeet = 10;
constexpr Shooter kShooters[] = {
    {10110006, shoot<ActiveObject_seed>, kChest},          {10110007, shoot<ActiveObject_seed>, kChest},
    {10110012, shoot<ActiveObject_cannon>, kFeet},         {10110027, shoot<Activeobject_HeartAttack>, kFeet},
    {10110028, shoot<ActiveObject_DarkGoa>, kFeet},        {10110030, shoot<ActiveObject_coinAttack>, kFeet},
    {10110035, shoot<ActiveObject_mushroomCannon>, kFeet}, {10110036, shoot<ActiveObject_Water>, kChest},
    {10110038, shoot<ActiveObject_BlackWater>, kChest},    {10110040, shoot<ActiveObject_frogShot>, kChest},
    {10110042, shoot<ActiveObject_Dynamite>, kChest},
};
} // namespace

void Monsters::setMonster(int type, int monsterLevel, int map) {
    addBody(std::to_string(type), kBodyScale);
    monsterType = type;
    level = monsterLevel;

    const catalog::Monster row = catalog::monster(type);
    const MonsterStats stats = monsterStats(row, level, map);
    hp = maxHp = stats.hp;
    atk = stats.atk;
    def = stats.def;
    moveSpeed = stats.moveSpeed;
    attackInterval = static_cast<float>(stats.attackInterval);
    range = row.range();
    knockback = static_cast<float>(row.knockback());
}

void Monsters::setDropItem(int itemId, int count) {
    dropItemId = itemId;
    dropCount = count;
}

// Each skill cuts what the one before it left: with two cuts of a tenth, an attack of 100 falls to
// 90 and then to 81. A second call would cut again.
void Monsters::checkPassive() {
    if (!skills) return;
    for (const partySkill& skill : *skills) {
        if (skill.passiveId == PassiveId::WeakenMonsters) atk -= percentOfValue(atk, skill.value());
        if (skill.passiveId == PassiveId::PierceMonsters) def -= percentOfValue(def, skill.value());
    }
}

void Monsters::update(float dt) {
    // A frame longer than kLongestStep counts as kLongestStep, so after a stall the fight runs
    // late instead of leaping ahead.
    stepFight(std::min(dt, kLongestStep));
}

void Monsters::start_idle() {
    skeleton->startAnimation("idle", true, true);
}

void Monsters::start_walk() {
    skeleton->startAnimation("run", true, true);
}

void Monsters::start_attack() {
    skeleton->startAnimation(std::string(kWindUp), false, true);
    faceTarget();
}

void Monsters::animationEnd(const char* name) {
    if (std::string_view(name) == "die") return setRemove();
    if (name != kWindUp && name != kFollowThrough) return;
    // A monster killed in mid-attack starts to die here, before its blow can land.
    if (getDie()) return start_die();
    if (name == kFollowThrough) return setState(CreatureState::Idle);

    // The target is checked again because it may have changed during the wind-up. The
    // follow-through plays whether or not a blow lands.
    if (checkTarget() && startSkillEffect(name)) startAttack();
    skeleton->startAnimation(std::string(kFollowThrough), false, true);
}

bool Monsters::startSkillEffect(const char* animationName) {
    if (animationName != kWindUp) return true;
    if (!target || monsterType == kHarmlessMonster) return false;

    const auto shooter = std::ranges::find(kShooters, monsterType, &Shooter::monsterType);
    if (shooter != std::end(kShooters)) {
        shooter->fire(*this, getPosition() + Vec2{0, kChest},
                      target->getPosition() + Vec2{0, shooter->aimHeight});
        // The shot does its damage on arrival, so the melee hit must not follow.
        return false;
    }
    if (monsterType == kWaveMonster) showGroundEffect("eff_skill_water_wave");
    if (monsterType == kShockwaveMonster) showGroundEffect("eff_skill_shockwave");
    return true;
}

// Needs a target, which startSkillEffect has checked. The negative x scale mirrors the effect when
// the target stands to the left.
void Monsters::showGroundEffect(const char* effect) {
    Spines* wave = ui::addBurst(getParent(), effect, "animation",
                                ui::at(target->getPosition()).z(target->getLocalZOrder()));
    wave->setScale(target->getPositionX() < getPositionX() ? -kBodyScale : kBodyScale, kBodyScale);
}

void Monsters::startAttack() {
    if (!target) return;
    // Worked out before the hit, from the target as it still was.
    const float push = pushFor(*target);
    target->setHit(atk, false, kFixedCritPercent);
    target->setHitBack(push);
}
