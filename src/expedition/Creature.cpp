#include "expedition/Creature.h"

#include "framework/Spines.h"

void Creature::start_idle() {
    skeleton->startAnimation("idle1", true, true);
}

void Creature::start_walk() {
    skeleton->startAnimation("walk1", true, true);
}

void Creature::setDirection(int newDirection) {
    direction = newDirection;
    setScaleX(direction == 1 ? 1 : -1);
}

void Creature::moveTo(Vec2 from, Vec2 to, bool removeAtEnd, float speed) {
    stopAllActions();
    setDirection(to.x >= from.x ? 1 : 0);
    setPosition(from);
    start_walk();
    runAction(act::sequence(act::moveTo(from.distance(to) / speed, to),
                            act::call([this, removeAtEnd] { moveEnd(removeAtEnd); })));
}

void Creature::moveEnd(bool removeAtEnd) {
    removeAtEnd ? removeFromParent() : start_idle();
}

void Creature::setScale(float scale) {
    skeleton->setScale(scale);
}
