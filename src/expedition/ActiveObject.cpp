/*
 * Gives launched objects their shared checks: an object acts through fireOnce and hitOneTarget,
 * and the latter touches the two figures only while each is still listed on its side.
 */
#include "expedition/ActiveObject.h"

#include "framework/Spines.h"

#include <algorithm>

namespace {
// Compares pointers without reading the figure. A missing side or figure counts as absent.
bool holds(const std::vector<Creature*>* side, const Creature* figure) {
    return side && figure && std::ranges::find(*side, figure) != side->end();
}
} // namespace

bool ActiveObject::checkExistOwner() const {
    return holds(members, owner);
}

void ActiveObject::setInverse() {
    if (effect) effect->setScaleX(-effect->getScaleX());
}

void ActiveObject::pause() {
    Layer::pause();
    if (image) image->pause();
    if (effect) effect->pause();
}

void ActiveObject::resume() {
    Layer::resume();
    if (image) image->resume();
    if (effect) effect->resume();
}

void ActiveObject::addEffect(const char* name, float scale) {
    effect = ui::add(this, Spines::createWithFile(name, scale));
    effect->delegate = this;
}

bool ActiveObject::fireOnce() {
    if (fired) logInfo("somthing wrong!!!!");
    // Sets the flag and returns its old value reversed, so a repeated call is logged and gets
    // false.
    return !std::exchange(fired, true);
}

bool ActiveObject::hitOneTarget(int amount, bool mayCrit) {
    if (!holds(targets, oneTarget) || !checkExistOwner()) return false;
    const float push = owner->pushFor(*oneTarget);
    oneTarget->setHit(amount, mayCrit && owner->rollCrit(), kFixedCritPercent);
    // Follows setHit, so a figure killed by the hit isn't pushed.
    oneTarget->setHitBack(push);
    return true;
}
