#pragma once

#include "expedition/Creature.h"

/// The base of the short-lived things that carry an effect to a figure. One travels or animates, has its
/// effect once, and removes itself. Its points are those of the layer that it is put on.
class ActiveObject : public Layer, public SpinesDelegate {
public:
    /// The effect on arrival.
    virtual void setEffect() {}

    void setTarget(std::vector<Creature*>* otherSide) { targets = otherSide; }
    void setMembers(std::vector<Creature*>* ownSide) { members = ownSide; }
    void setOneTarget(Creature* figure) { oneTarget = figure; }
    void setOwner(Creature* figure) { owner = figure; }
    void setDamage(int amount) { damage = amount; }
    /// Whether the launcher is still on its side.
    bool checkExistOwner() const;
    /// Mirrors the skeleton.
    void setInverse();

    void pause() override;
    void resume() override;

protected:
    /// Makes `effect`, whose animation ends then arrive here.
    void addEffect(const char* name, float scale);
    /// True the first time only.
    bool fireOnce();
    /// Hits and pushes `oneTarget`, provided that it and the owner are still in the battle.
    bool hitOneTarget(int amount, bool mayCrit);

    Sprite* image = nullptr;
    Spines* effect = nullptr;
    Handle<Creature> owner;
    Handle<Creature> oneTarget;
    std::vector<Creature*>* targets = nullptr;
    std::vector<Creature*>* members = nullptr;
    Vec2 toPoint;
    int damage = 0;

private:
    bool fired = false;
};

/// Sends an object of `attacker` on its way to that figure's target.
template <class Object>
Object* launch(Creature& attacker, int damage, Vec2 from, Vec2 to) {
    constexpr int kObjectZ = 10;
    auto* object = create<Object>();
    object->setOwner(&attacker);
    object->setOneTarget(attacker.target);
    object->setDamage(damage);
    object->setTarget(attacker.targets);
    object->setMembers(attacker.members);
    object->startMove(from, to);
    attacker.getParent()->addChild(object, kObjectZ);
    return object;
}
