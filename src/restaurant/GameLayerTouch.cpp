/*
 * Tells drags from taps on the street and hands a tap to the first thing that takes it. Moves
 * scroll the street through moveBackground and set dragged, which keeps the end of the touch from
 * counting as a tap. A tap is offered to the balloon, then ground items, then critters, and last
 * to the fixed landmarks. Balloon and ground items are tested in world coordinates, critters and
 * landmarks in street coordinates, so the two points must not be mixed up.
 */
#include "expedition/ActiveObject_Items.h"
#include "framework/SoundManager.h"
#include "kitchen/LargeOrderPopup.h"
#include "kitchen/ManagePopup.h"
#include "restaurant/Animals.h"
#include "restaurant/GameLayer.h"
#include "restaurant/RestaurantDialogs.h"
#include "restaurant/StreetLayout.h"
#include "restaurant/StreetRules.h"
#include "restaurant/TownListPopup.h"
#include "restaurant/Villages.h"
#include "shell/Device.h"
#include "shop/DarkVilEventPopup.h"
#include "state/GameData.h"
#include "state/UserInventory.h"

#include <algorithm>

namespace {

constexpr float kSlowDrag = 20;
constexpr float kGroundItemReach = 70;
constexpr float kCritterReach = 100;

// On the street layer.
constexpr Rect kEventHostArea{kTruckX - 170, 0, 100, 280};
constexpr Rect kTruckArea{kTruckX - 120, 0, 230, 230};
constexpr Rect kDeskArea{674, 0, 350, 260};
constexpr Rect kTownSignArea{50, 0, 100, 200};
constexpr Rect kMerchantArea{430, 0, 100, 280};
constexpr Rect kOrderBoardArea{kTruckX - 120, 220, 100, 130};

/// Drops the first node that lies within reach from the list and returns it.
template <class T>
T* takeNear(std::vector<T*>& nodes, Vec2 point, float reach) {
    // Takes the first match in list order, not the nearest, and a node exactly at reach does not
    // count. Once erased, the node cannot be hit by a second tap; it stays in the scene, and the
    // caller decides what happens to it.
    const auto found =
        std::ranges::find_if(nodes, [&](T* node) { return node->getPosition().distance(point) < reach; });
    if (found == nodes.end()) return nullptr;
    T* node = *found;
    nodes.erase(found);
    return node;
}

} // namespace

bool GameLayer::onTouchBegan(const Touch& /*touch*/) {
    dragged = false;
    // Claims the touch, so that its moves and its end are delivered here too.
    return true;
}

void GameLayer::onTouchMoved(const Touch& touch) {
    if (!isOnStreet(touch)) return;
    moveBackground(touch.location.x - touch.previousLocation.x);
    // A slow drag, or a mouse, arrives in steps that are each too small to count.
    if (std::abs(touch.location.x - touch.startLocation.x) > kSlowDrag) dragged = true;
}

void GameLayer::onTouchEnded(const Touch& touch) {
    // Tested before the street and drag checks, so the arrow works wherever it lies and even after
    // a drag.
    if (screenArrow && screenArrow->isVisible() &&
        screenArrow->getBoundingBox().containsPoint(touch.location))
        return setShowTopScreen(!fullScreen);
    if (!isOnStreet(touch) || dragged) return;
    const Vec2 worldPoint = world->convertToNodeSpace(touch.location);
    const Vec2 streetPoint = street->convertToNodeSpace(touch.location);
    // The order decides when things overlap: a critter in front of the truck is caught and the
    // kitchen popup stays shut.
    if (!tapBalloon(worldPoint) && !tapGroundItem(worldPoint) && !tapCritter(streetPoint))
        tapLandmark(streetPoint);
}

bool GameLayer::onBackKey() {
    GameUtil::showExitAlert();
    return true;
}

bool GameLayer::isOnStreet(const Touch& touch) const {
    // Y grows upwards, so without full screen only the upper half belongs to the street.
    return fullScreen || touch.location.y > winSize().height / 2;
}

bool GameLayer::tapBalloon(Vec2 worldPoint) {
    const Node* balloon = world->getChildByTag(RestaurantTag::Balloon);
    // The area reaches 50 to each side, 50 below and 150 above the balloon's position. At 300,400
    // it covers x 250 to 350 and y 350 to 550.
    if (!balloon || !Rect(balloon->getPosition() - Vec2{50, 50}, {100, 200}).containsPoint(worldPoint))
        return false;
    setAllTouch(false);
    offerBalloon({this, ScreenZ::Popup}, drawBalloonPrize(UserInventory::getInstance()->getTotalFoodCnt()));
    playSound(Sound::GetBalloon);
    return true;
}

bool GameLayer::tapGroundItem(Vec2 worldPoint) {
    ActiveObject_Items* heap = takeNear(groundItems, worldPoint, kGroundItemReach);
    if (heap) heap->setEffect();
    return heap;
}

bool GameLayer::tapCritter(Vec2 streetPoint) {
    // The critter leaves the list before catchCritter runs.
    Animals* critter = takeNear(critters, streetPoint, kCritterReach);
    if (critter) catchCritter(critter);
    return critter;
}

void GameLayer::tapLandmark(Vec2 point) {
    // The host's area overlaps the truck's by 50 units, so the host is tested first, and only
    // while one is present. The order board overlaps the truck between heights 220 and 230, where
    // the truck wins.
    if (street->getChildByTag(RestaurantTag::EventHost) && kEventHostArea.containsPoint(point)) {
        // The talk number is also its return value, so a positive one is reported when the talk
        // ends.
        const int talk = villageOf(villageType).eventTalk;
        startDialogue(talk, talk);
    } else if (kTruckArea.containsPoint(point) || kDeskArea.containsPoint(point)) {
        setBotStat(bottomState);
        openPopup<ManagePopup>(ScreenZ::Popup);
    } else if (kOrderBoardArea.containsPoint(point) &&
               GameData::getInstance()->getQuestStep() >= kLargeOrderQuest) {
        setBotStat(bottomState);
        openPopup<LargeOrderPopup>(ScreenZ::Popup);
    } else if (world->getChildByTag(RestaurantTag::TownSign) && kTownSignArea.containsPoint(point)) {
        openPopup<TownListPopup>(ScreenZ::TopPopup);
    } else if (world->getChildByTag(RestaurantTag::Merchant) && kMerchantArea.containsPoint(point)) {
        auto* stall = openPopup<DarkVilEventPopup>(ScreenZ::TopPopup);
        stall->setShopState(villageType);
        stall->checkFirstEventDialogue();
    }
}
