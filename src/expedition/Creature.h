#pragma once

#include "expedition/CombatRules.h"
#include "framework/Delegates.h"
#include "framework/Effects.h"

class Spines;

enum class CreatureState {
    Idle = 0,
    Walking = 1,
    Approaching = 2,
    Attacking = 3,
    Ready = 4, ///< In reach, waiting for the attack timer.
    KnockedBack = 5,
    Dying = 6,
    Stunned = 7,
    Down = 8, ///< In a contest, in place of Dying.
};

namespace Facing {
constexpr int Left = 0;
constexpr int Right = 1;
} // namespace Facing

/// The base of every figure that stands, walks, fights and dies. A subclass makes the body and decides when
/// to attack and what an attack does. Whoever runs the battle owns the lists that `joinBattle` links, and
/// takes the figure away once `getRemove` says so.
class Creature : public Node, public SpinesDelegate {
public:
    bool init() override;

    void joinBattle(std::vector<Creature*>* ownSide, std::vector<Creature*>* otherSide,
                    std::vector<partySkill>* skillList);

    // Looks

    /// Scales the body alone; the HP bar keeps its size.
    void setScale(float scale);
    virtual void setDirection(int facing);
    virtual void setHpBar(HpBar* bar) { hpBar = bar; }
    /// Builds the bar, once.
    virtual void setHpBar(HpBarType type);
    virtual Vec2 getHpPos() const { return {0, 120}; }
    virtual Rect getCreatureBox() const { return {getPositionX() - 30, getPositionY(), 60, 230}; }

    virtual void start_idle();
    virtual void start_walk();
    virtual void start_attack();
    virtual void start_die();
    /// Stores the state and starts its animation.
    virtual void setState(CreatureState newState);

    virtual void moveTo(Vec2 from, Vec2 to, bool removeAtEnd, float speed);
    virtual void moveEnd(bool removeAtEnd);

    // Fighting

    /// Loads the stats.
    virtual void setData() {}
    /// Applies the battle's passives to the stats.
    virtual void checkPassive() {}
    /// Makes the nearest living opponent the target; false when there is none.
    virtual bool checkTarget();
    /// The moment of the hit.
    virtual void startAttack() {}
    /// Returns the damage dealt.
    virtual int setHit(int damage, bool crit, int critPercent);
    virtual void setHitBack(float dx);
    virtual void hitBackEnd();
    virtual void heal(int amount);
    /// Of two stuns, the first to end clears both.
    virtual void startStun(float seconds);
    virtual void endStun();
    /// Only the contest's boss has one.
    virtual int getSlimeType() const { return HeroSpecies::kNoSlime; }

    bool rollCrit() const;
    /// How far this figure's hit pushes `victim`.
    float pushFor(const Creature& victim) const;

    virtual void setDie() { dead = true; }
    virtual bool getDie() const { return dead; }
    virtual void setRemove() { removed = true; }
    /// True once the death animation has ended.
    virtual bool getRemove() const { return removed; }

    Spines* skeleton = nullptr;
    int hp = 0;
    int maxHp = 0;
    int moveSpeed = 0; ///< Points a second.
    int atk = 0;
    int def = 0;
    int range = 0;
    int critRate = 0; ///< These three are percents.
    int critDamage = 0;
    int overPower = 0;
    float attackInterval = 0;
    float knockback = 0;
    int weaponKind = 0;
    Handle<Creature> target;
    HpBar* hpBar = nullptr;
    CreatureState state = CreatureState::Idle;
    int direction = Facing::Left;
    bool stunned = false;
    bool contestMode = false;
    float attackTimer = 0;
    float bodyScale = 0;
    // Null for a figure that never fights.
    std::vector<Creature*>* members = nullptr;
    std::vector<Creature*>* targets = nullptr;
    std::vector<partySkill>* skills = nullptr;

protected:
    /// No frame counts for more seconds than this.
    static constexpr float kLongestStep = 1;

    /// Makes the skeleton, whose animation ends then arrive here.
    void addBody(const std::string& name, float scale);
    /// A fighter's frame: find a target, walk up to it, attack on the timer.
    void stepFight(float dt);
    void stepAttackTimer(float dt);
    void faceTarget();
    void refreshHpBar();
    void showNumber(NumberKind kind, int amount, float aside = 0);

    bool dead = false;
    bool removed = false;
    bool removedByMove = false;

private:
    bool targetInReach() const;
    void placeHpBar();
};
