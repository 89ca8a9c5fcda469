/*
 * Carries a hero through a battle, from its stored record to the blows it lands. `setHero` comes
 * first, since it sets the seq by which the other methods look up the record. The frame update
 * picks targets and times attacks; an attack then runs on animation ends: the wind-up ends in the
 * blow and its skills, the follow-through in idling or falling. Damage is worked out from current
 * stats at the moment of the blow.
 */
#include "expedition/Heroes.h"

#include "expedition/Projectiles.h"
#include "framework/SoundManager.h"
#include "framework/Spines.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/TextFormat.h"

#include <algorithm>

namespace {
constexpr int kBaseDefence = 10;
constexpr int kWalkSpeed = 150;
constexpr float kReviveSeconds = 5;
constexpr float kSplashRadius = 50;
constexpr int kSpeciesAdvantagePercent = 150;
constexpr const char* kWeaponSlots[] = {"bow",   "sword",  "shield",   "axe",
                                        "spear", "pistol", "crossbow", "shotgun"};
} // namespace

void Heroes::setHero(int heroTypeId, float scale, int heroSeq) {
    addBody("hero_ani", 1);
    setScale(scale);
    SkeletonAnimation* body = skeleton->skeleton;
    body->setSkin(GameData::getInstance()->getHeroSkin(heroTypeId));
    body->setToSetupPose();
    // Blanking all slots first leaves only the weapon attached below visible when the figure is
    // dressed again, and leaves a figure without a record unarmed.
    for (const char* slot : kWeaponSlots)
        body->setAttachment(slot, "blank");

    recordSeq = heroSeq;
    if (const gmHeroData* hero = record()) {
        const catalog::Weapon weapon = catalog::weapon(hero->weapon_id);
        const WeaponKind& kind = weaponKindOf(weapon.type());
        body->setAttachment(kind.slot, formatText(kind.attachment, weapon.weapon()));
        species = catalog::hero(heroTypeId).species();
    }
    // Stats are read through `recordSeq`, so this has to follow its assignment above.
    setData();
}

const gmHeroData* Heroes::record() const {
    // Looked up afresh on every call instead of keeping a pointer; null when the seq has no
    // record.
    return GameData::getInstance()->getHero(recordSeq);
}

void Heroes::setData() {
    const gmHeroData* hero = record();
    if (!hero) return setGenericData();
    hp = maxHp = hero->hp;
    atk = hero->atk;
    def = hero->def;
    critRate = hero->critRate;
    critDamage = hero->critDamage;
    overPower = 0;
    readWeapon(*hero);
}

void Heroes::setGenericData() {
    hp = maxHp = 100;
    atk = 20;
    def = kBaseDefence;
    // Random parts in speed and interval keep generic figures from moving and striking in step.
    moveSpeed = kWalkSpeed + static_cast<int>(50 * GameRandom::unit());
    range = 100;
    critRate = overPower = 0;
    weaponKind = WeaponKind::kGeneric;
    knockback = 200;
    attackInterval = 1 + GameRandom::unit();
}

void Heroes::resetData() {
    const gmHeroData* hero = record();
    if (!hero) return;
    // `hp` is left as it stands, so taking over a changed record in mid-fight heals nobody.
    atk = hero->atk;
    maxHp = hero->hp;
    def = kBaseDefence;
    readWeapon(*hero);
}

void Heroes::readWeapon(const gmHeroData& hero) {
    const catalog::Weapon weapon = catalog::weapon(hero.weapon_id);
    moveSpeed = kWalkSpeed;
    // The catalog counts in hundredths: a speed of 150 gives an interval of 1.5, so a higher
    // number means slower attacks.
    attackInterval = static_cast<float>(weapon.speed()) / 100;
    range = weapon.range();
    knockback = static_cast<float>(2 * weapon.knockback());
    weaponKind = weapon.type();
}

void Heroes::update(float dt) {
    // A long frame counts as `kLongestStep` at most, so a stall cannot skip far ahead in timers or
    // movement.
    dt = std::min(dt, kLongestStep);
    contestMode ? stepContest(dt) : stepFight(dt);
}

void Heroes::stepContest(float dt) {
    // At most one branch runs per frame, so a hero who finds a target here starts its attack timer
    // on a later frame.
    if (state == CreatureState::Idle && checkTarget())
        setState(CreatureState::Ready);
    else if (state == CreatureState::Ready && target)
        stepAttackTimer(dt);
    else if (state == CreatureState::Down)
        stepRevival(dt);
}

void Heroes::stepRevival(float dt) {
    reviveTimer += dt;
    if (reviveTimer >= kReviveSeconds) {
        reviveTimer = 0;
        return setState(CreatureState::Ready);
    }
    // Health climbs evenly with the timer: with 200 `maxHp`, two seconds in, it stands at 200 * 2
    // / 5 = 80.
    hp = static_cast<int>(reviveTimer * static_cast<float>(maxHp) / kReviveSeconds);
    refreshHpBar();
}

void Heroes::start_attack() {
    swing = &weaponKindOf(weaponKind);
    skeleton->startAnimation(swing->windUp, false, true);
    faceTarget();
}

void Heroes::animationEnd(const char* name) {
    const std::string_view ended = name;
    if (ended == "die") return setRemove();
    // A hero who died during the follow-through finishes the movement and falls only now.
    if (ended == swing->followThrough) return getDie() ? start_die() : setState(CreatureState::Idle);
    if (ended != swing->windUp) return;

    playSound(swing->sound, SoundScreen::Dungeon);
    // An archer who fell while drawing lets no arrow fly; a blow that is under way still lands.
    if (swing->style == AttackStyle::Arrow && getDie()) return start_die();
    // The target is checked again because it may be gone since the wind-up began. Without one no
    // blow lands, yet the follow-through still plays and brings the hero back to idle.
    if (checkTarget()) startAttack();
    skeleton->startAnimation(swing->followThrough, false, true);
}

void Heroes::startAttack() {
    if (!target) return;
    if (weaponKindOf(weaponKind).style == AttackStyle::Arrow)
        launch<ActiveObject_arrow>(*this, getAtkWithOverPower(), getPosition(), target->getPosition());
    else
        strike();
    triggerSkills();
}

void Heroes::strike() {
    // Held for the whole blow, so that hit, push and splash centre concern the same creature even
    // if `target` changes meanwhile.
    Creature* const victim = target;
    const float push = pushFor(*victim);
    const int damage = getAtkWithOverPower();
    victim->setHit(damage, rollCrit(), critDamage);
    victim->setHitBack(push);

    if (weaponKindOf(weaponKind).style != AttackStyle::Splash || !targets) return;
    for (Creature* other : *targets) {
        // Splash reaches creatures strictly nearer than 50 to the victim, who has already been
        // hit. Each one rolls its own critical hit and gets a tenth of the push.
        if (other == victim || other->getPosition().distance(victim->getPosition()) >= kSplashRadius)
            continue;
        other->setHit(splashDamage(damage), rollCrit(), critDamage);
        other->setHitBack(push / 10);
    }
}

void Heroes::setHitBack(float dx) {
    if (getDie()) return;
    Creature::setHitBack(dx);
    playSound(GameRandom::next() % 100 < 50 ? Sound::Hit3 : Sound::Hit4, SoundScreen::Dungeon);
}

int Heroes::getAtkWithOverPower() const {
    const int attack = attackWithOverPower(atk, hp, maxHp, overPower);
    const bool hasAdvantage =
        contestMode && target && HeroSpecies::beatsSlime(species, target->getSlimeType());
    // The species bonus comes after over-power: an attack of 40 becomes 60. It needs contest mode
    // and a target.
    return hasAdvantage ? percentOfValue(attack, kSpeciesAdvantagePercent) : attack;
}

std::vector<Heroes*> Heroes::livingMembers() const {
    std::vector<Heroes*> living;
    if (!members) return living;
    // The cast drops members that are not heroes.
    for (Creature* member : *members)
        if (auto* hero = dynamic_cast<Heroes*>(member); hero && !hero->getDie()) living.push_back(hero);
    return living;
}

int Heroes::getPartyAtk() const {
    int sum = 0;
    for (const Heroes* member : livingMembers())
        sum += member->getAtkWithOverPower();
    return sum;
}

Heroes* Heroes::getLowHpHero() const {
    Heroes* lowest = nullptr;
    // Starting at 100 passes over unhurt members, and on a tie the earlier member stays.
    // Percentages are cut to whole numbers, so 995 of 1000 counts as 99 and still as hurt.
    int64_t lowestPercent = 100;
    for (Heroes* member : livingMembers()) {
        if (member->maxHp <= 0) continue;
        const int64_t percent = int64_t{member->hp} * 100 / member->maxHp;
        if (percent >= lowestPercent) continue;
        lowest = member;
        lowestPercent = percent;
    }
    return lowest;
}
