/*
 * Plays a loot icon's hop and flight to the bag, then removes the node and passes count, id and
 * grade to gainCallback.
 */
#include "expedition/DropObject.h"

#include "framework/Icons.h"

namespace {
constexpr Vec2 kBagPoint{40, 150};
constexpr float kFlightSeconds = 0.3f;
constexpr int kNoGrade = 0;
} // namespace

void DropObject::setItem(int id, int count) {
    itemId = id;
    itemCount = count;
    Sprite* icon = GameUtil::getGameIcon(itemId);
    if (!icon) return;
    ui::add(this, icon, ui::Place().anchor(Anchor::Bottom).scale(0.5f).z(1));
    // Reports after 0.5 + 1 + 0.3 = 1.8 seconds. The flight's offset is worked out here, so the
    // node must be positioned beforehand.
    icon->runAction(act::sequence(
        act::jumpBy(0.5f, {}, 100, 1), act::delay(1),
        act::spawn(act::moveBy(kFlightSeconds, kBagPoint - getPosition()), act::fadeOut(kFlightSeconds)),
        act::call([this] { setEndAction(); })));
}

void DropObject::setEndAction() {
    removeFromParent();
    if (gainCallback) gainCallback(itemCount, itemId, kNoGrade);
}
