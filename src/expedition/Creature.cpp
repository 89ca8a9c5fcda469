/*
 * Runs one fighter. Each stepFight call looks for the nearest living enemy, then walks, waits out
 * the attack interval or starts a swing, depending on the state. Hits come in through setHit,
 * which lowers hp and may end the fight for this figure. Pushes and stuns interrupt the loop, and
 * the callback at the end of their action leads back into it. setState changes the state and its
 * animation together, so addBody has to come before the states that animate, and joinBattle before
 * a target can be found.
 */
#include "expedition/Creature.h"

#include "framework/Figures.h"
#include "state/GameRandom.h"

#include <algorithm>

namespace {
constexpr int kPushAction = 0;
constexpr int kStunEffectTag = 101;
constexpr float kPushSeconds = 0.3f;
constexpr int kSightRange = 10000;
constexpr Vec2 kNumberOffset{0, 50};
constexpr Vec2 kHealEffectOffset{0, 30};

} // namespace

bool Creature::init() {
    scheduleUpdate();
    return true;
}

// Keeps pointers to the lists and copies nothing, so changes to a side are seen at the next
// search. The lists must outlive their use here.
void Creature::joinBattle(std::vector<Creature*>* ownSide, std::vector<Creature*>* otherSide,
                          std::vector<partySkill>* skillList) {
    members = ownSide;
    targets = otherSide;
    skills = skillList;
}

void Creature::addBody(const std::string& name, float scale) {
    skeleton = ui::add(this, Spines::createWithFile(name, scale));
    skeleton->delegate = this;
}

// Scales the skeleton and not the node, whose horizontal scale holds the facing. The two can thus
// be set in either order.
void Creature::setScale(float scale) {
    bodyScale = scale;
    if (skeleton) skeleton->setScale(scale);
}

void Creature::setDirection(int facing) {
    direction = facing;
    setScaleX(direction == Facing::Right ? 1 : -1);
    // The flip also mirrors the children, so the bar is placed again for the new facing.
    placeHpBar();
}

void Creature::placeHpBar() {
    if (!hpBar) return;
    hpBar->setPosition(getHpPos());
}

void Creature::faceTarget() {
    if (target) setDirection(target->getPositionX() < getPositionX() ? Facing::Left : Facing::Right);
}

void Creature::setHpBar(HpBarType type) {
    if (hpBar) return;
    hpBar = ui::add(this, create<HpBar>(), ui::Place().z(1));
    hpBar->setHpBarType(type);
    placeHpBar();
    refreshHpBar();
}

void Creature::refreshHpBar() {
    if (hpBar) hpBar->setHpBarPer(ui::percentOf(hp, maxHp));
}

void Creature::showNumber(NumberKind kind, int amount, float aside) {
    if (!getParent()) return;
    const int aboveAll = static_cast<int>(winSize().height);
    const Vec2 spot = getPosition() + kNumberOffset + Vec2{aside, 0};
    // Added to the parent, so the number isn't mirrored with the figure and doesn't vanish when
    // the figure is removed.
    ui::add(getParent(), create<ActionNumber>(), ui::at(spot).z(aboveAll))->startAction(kind, 0, amount);
}

void Creature::start_idle() {
    skeleton->startAnimation("idle1", true, true);
}

void Creature::start_walk() {
    skeleton->startAnimation("walk1", true, true);
}

void Creature::start_attack() {
    skeleton->startAnimation("attack1", false, true);
}

void Creature::start_die() {
    skeleton->startAnimation("die", false, true);
    setDie();
    // Cancels a running walk, push or stun, so their end callbacks can't bring the figure back to
    // another state.
    stopAllActions();
}

void Creature::setState(CreatureState newState) {
    state = newState;
    switch (state) {
    case CreatureState::Idle:
    case CreatureState::Ready: return start_idle();
    case CreatureState::Walking:
    case CreatureState::Approaching: return start_walk();
    case CreatureState::Attacking: return start_attack();
    // Keeps the animation that was playing; the push itself is an action started by setHitBack.
    case CreatureState::KnockedBack: return;
    case CreatureState::Dying: return start_die();
    case CreatureState::Stunned:
    case CreatureState::Down: return skeleton->startAnimation("stun", true, true);
    }
}

// Replaces whatever actions were running, then walks at an even speed: 300 points at a speed of
// 150 take two seconds. The callback in moveEnd either removes the figure or lets it stand idle.
void Creature::moveTo(Vec2 from, Vec2 to, bool removeAtEnd, float speed) {
    stopAllActions();
    setDirection(to.x >= from.x ? Facing::Right : Facing::Left);
    setPosition(from);
    start_walk();
    runAction(act::sequence(act::moveTo(from.distance(to) / speed, to),
                            act::call([this, removeAtEnd] { moveEnd(removeAtEnd); })));
}

void Creature::moveEnd(bool removeAtEnd) {
    if (!removeAtEnd) return start_idle();
    if (std::exchange(removedByMove, true)) return logInfo("somthing wrong!!!!");
    removeFromParent();
}

// Picks the nearest living figure of the other side, measured in both directions, and stores it in
// target. With no such figure the target becomes null and the result is false.
bool Creature::checkTarget() {
    Creature* nearest = nullptr;
    int best = kSightRange; // whole points: a later figure must be clearly nearer to win
    if (targets) {
        for (Creature* other : *targets) {
            const float distance = getPosition().distance(other->getPosition());
            if (other->getDie() || distance >= static_cast<float>(best)) continue;
            nearest = other;
            // The fraction is dropped: a first figure at 120.9 is kept as 120, so a later one at
            // 120.5 doesn't replace it.
            best = static_cast<int>(distance);
        }
    }
    if (target.get() != nearest) target = nearest;
    return nearest != nullptr;
}

// Looks at the horizontal distance only. The target must not be null, so stepFight calls this
// after checkTarget has succeeded.
bool Creature::targetInReach() const {
    return std::abs(target->getPositionX() - getPositionX()) <= static_cast<float>(range);
}

void Creature::stepFight(float dt) {
    switch (state) {
    case CreatureState::Idle:
        if (checkTarget()) setState(CreatureState::Approaching);
        return;
    case CreatureState::Approaching:
        if (!checkTarget()) return setState(CreatureState::Idle);
        // The timer also runs during the approach, so a fighter who has walked long enough can
        // strike soon after arriving.
        attackTimer += dt;
        if (targetInReach()) return setState(CreatureState::Ready);
        // Has to come before the step, whose sign is taken from the direction.
        faceTarget();
        return setPositionX(getPositionX() +
                            dt * static_cast<float>(direction == Facing::Right ? moveSpeed : -moveSpeed));
    case CreatureState::Ready:
        if (!checkTarget()) return setState(CreatureState::Idle);
        if (!targetInReach()) return setState(CreatureState::Approaching);
        return stepAttackTimer(dt);
    // The remaining states don't advance here; a push or a stun, for instance, ends through its
    // own callback.
    default: return;
    }
}

// The timer is compared before it is increased, so the swing starts on the call after the interval
// has been reached. It then restarts from 0, without carrying over any surplus.
void Creature::stepAttackTimer(float dt) {
    if (attackTimer < attackInterval) {
        attackTimer += dt;
        return;
    }
    attackTimer = 0;
    setState(CreatureState::Attacking);
}

bool Creature::rollCrit() const {
    // The chance must be greater than the roll: with a critRate of 30, a roll of 29.5 is critical
    // and a roll of 30 isn't.
    return static_cast<float>(critRate) > GameRandom::percent();
}

float Creature::pushFor(const Creature& victim) const {
    return clampedPush(victim.getPositionX(), getPositionX(), knockback);
}

// Returns the damage after defence, even where it exceeds the hit points left: with 10 left, a hit
// of 30 sets hp to 0 and returns 30. A dead figure takes nothing and returns 0.
int Creature::setHit(int damage, bool crit, int critPercent) {
    if (getDie()) return 0;
    const int dealt = damageDealt(damage, crit, critPercent, def);
    hp = std::max(0, hp - dealt);
    refreshHpBar();
    // In contest mode the figure goes down and stays in place of dying, so start_die isn't run.
    if (hp == 0) setState(contestMode ? CreatureState::Down : CreatureState::Dying);
    showNumber(crit ? NumberKind::CriticalHit : NumberKind::Hit, dealt);
    return dealt;
}

void Creature::setHitBack(float dx) {
    if (getDie()) return;
    // Stops the earlier push, whose callback would otherwise end the new one too soon.
    if (state == CreatureState::KnockedBack) stopActionByTag(kPushAction);
    setState(CreatureState::KnockedBack);
    runAction(act::sequence(act::easeBackOut(act::moveBy(kPushSeconds, {dx, 0})),
                            act::call([this] { hitBackEnd(); })),
              kPushAction);
}

void Creature::hitBackEnd() {
    // The push has overwritten the state, so the stunned flag tells whether a stun is still to be
    // resumed.
    if (!getDie()) setState(stunned ? CreatureState::Stunned : CreatureState::Approaching);
}

void Creature::heal(int amount) {
    if (state == CreatureState::Down || hp >= maxHp) return;
    // Adds no more than is missing: 95 of 100 healed by 20 ends at 100.
    hp += std::min(amount, maxHp - hp);
    ui::addBurst(this, "skill_heal_effect", "animation", kHealEffectOffset);
    refreshHpBar();
    showNumber(NumberKind::Heal, amount);
}

void Creature::startStun(float seconds) {
    if (getDie()) return;
    stunned = true;
    // The tag keeps a second stun from adding another effect on top of the first.
    if (!getChildByTag(kStunEffectTag))
        ui::addLoop(this, "eff_state_stun", "animation", ui::at(getHpPos()).tag(kStunEffectTag));
    setState(CreatureState::Stunned);
    runAction(act::sequence(act::delay(seconds), act::call([this] { endStun(); })));
}

void Creature::endStun() {
    if (getDie()) return;
    // Cleared before the state changes, so that a push ending later leads to Approaching and not
    // back to Stunned.
    stunned = false;
    setState(CreatureState::Approaching);
    removeChildByTag(kStunEffectTag);
}
