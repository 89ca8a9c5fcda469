/*
 * Plays a three-part animation over a row: a delayed call starts the first part, and from then on
 * the end of one part starts the next, with the callback type reported between the second and the
 * third.
 */
#include "expedition/DungeonNextEffect.h"

#include "framework/Spines.h"

namespace {
constexpr float kWaitSeconds = 2; // lets the last drop reach the bag
constexpr float kStretch = 1.2f;
} // namespace

bool DungeonNextEffect::init() {
    if (!CommonPopup::init()) return false;
    setTouchEnabled(false);
    skeleton = ui::add(this, Spines::createWithFile("eff_ui_nextdungeon"));
    skeleton->delegate = this;
    skeleton->setScaleY(kStretch);
    runAction(act::sequence(act::delay(kWaitSeconds), act::call([this] { callStart(); })));
    return true;
}

void DungeonNextEffect::setCallbackType(int type) {
    callbackType = type;
    // Mirrors the picture for the way back. The skeleton comes from init, so this must run after
    // it.
    if (type == kBackward) skeleton->setScaleX(-1);
}

void DungeonNextEffect::callStart() {
    skeleton->startAnimation("animation1", false, true);
}

void DungeonNextEffect::animationEnd(const char* name) {
    const std::string_view ended = name;
    if (ended == "animation1") {
        skeleton->startAnimation("animation2", false, true);
    } else if (ended == "animation2") {
        report(callbackType);
        skeleton->startAnimation("animation3", false, true);
    } else if (ended == "animation3") {
        dismiss();
    }
}
