/*
 * Moves and animates the gift balloon, which removes itself at the end of its exit or its pop.
 */
#include "restaurant/BalloonPopup.h"

#include "framework/Spines.h"

namespace {
constexpr float kFlightSeconds = 5;
constexpr int kBobs = 1000;
constexpr const char* kPop = "animation2";
} // namespace

bool BalloonPopup::init() {
    if (!CommonPopup::init()) return false;
    setTouchEnabled(false);
    figure = ui::add(this, Spines::createWithFile("eff_ui_balloon", 1));
    figure->delegate = this;
    figure->startAnimation("animation1", true, true);
    return true;
}

void BalloonPopup::startShow() {
    // On a screen 1136 high it sinks 418 in 5 seconds, then bobs for 2000 seconds.
    runAction(
        act::sequence(act::easeSineOut(act::moveBy(kFlightSeconds, {0, 150 - winSize().height / 2})),
                      act::repeat(act::sequence(act::moveBy(1, {0, 10}), act::moveBy(1, {0, -10})), kBobs)));
}

void BalloonPopup::startHide() {
    // Otherwise the bobbing would go on pulling at the balloon as it rises.
    stopAllActions();
    runAction(act::sequence(act::easeSineIn(act::moveBy(kFlightSeconds, {0, winSize().height / 2})),
                            act::removeSelf()));
}

void BalloonPopup::startBoom() {
    figure->startAnimation(kPop, false, true);
}

void BalloonPopup::animationEnd(const char* name) {
    // The looping animation1 must not remove the balloon when it reports an end.
    if (std::string_view(name) == kPop) removeFromParent();
}
