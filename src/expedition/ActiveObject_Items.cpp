/*
 * Throws a heap of items along an arc to its resting place and, when setEffect is called, puts it
 * in the inventory and shows the gain.
 */
#include "expedition/ActiveObject_Items.h"

#include "framework/Effects.h"
#include "framework/Icons.h"
#include "state/GameData.h"
#include "state/UserInventory.h"

namespace {
constexpr int64_t kLifeMs = 10 * kSecondMs;
constexpr float kFlightSpeed = 800;
} // namespace

void ActiveObject_Items::setItems(int id, int count, Vec2 from, Vec2 to) {
    itemId = id;
    itemCount = count;
    expireTime = GameData::getInstance()->serverTime + kLifeMs;
    setPosition(from);
    image = ui::addIcon(this, id, ui::at(0, 0).anchor(Anchor::Bottom).scale(0.8f).z(1));
    // The time follows from the distance: 400 points at 800 a second take half a second.
    runAction(act::jumpTo(from.distance(to) / kFlightSpeed, to, 100, 1));
}

void ActiveObject_Items::setEffect() {
    if (!fireOnce()) return;
    UserInventory::getInstance()->addItem(itemId, itemCount);
    // Has to precede the removal, as it uses the heap's parent and position.
    ui::addItemGain(getParent(), itemId, itemCount, ui::at(getPosition() + Vec2{0, 50}).z(3));
    removeFromParent();
}
