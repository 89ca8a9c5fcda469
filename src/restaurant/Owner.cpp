/*
 * Plays an idle loop on a Spine figure and now and then interrupts it with a wave. The timer may
 * start the wave, and `animationEnd` brings the loop back.
 */
#include "restaurant/Owner.h"

#include "framework/Spines.h"
#include "state/GameRandom.h"

namespace {
constexpr const char* kWave = "bye";
/// The figure's own; `setMainSpineScale` scales the skeleton inside it.
constexpr float kFigureScale = 0.8f;
} // namespace

bool Owner::init() {
    figure = Spines::createWithFile("owner_cha");
    figure->setScale(kFigureScale);
    figure->startAnimation("idle", true, true);
    // Without this link the end of a wave would not be reported and the idle loop would not
    // resume.
    figure->delegate = this;
    addChild(figure);
    schedule("wave", 5, [this](float dt) { updateSec(dt); });
    return true;
}

void Owner::updateSec(float /*dt*/) {
    // Once armed, an even chance on each five-second tick makes a wave about every ten seconds on
    // average.
    if (waveArmed && GameRandom::unit() < 0.5f) startByeAniWithoutTimer();
}

void Owner::setDirection(int direction) {
    // Turning keeps the figure's size.
    figure->setScaleX(direction == 1 ? kFigureScale : -kFigureScale);
}

void Owner::animationEnd(const char* name) {
    // Compares the characters, not the pointers.
    if (std::string_view(name) == kWave) figure->startAnimation("idle", true, true);
}

void Owner::setSkin(const std::string& skin) {
    figure->setSkin(skin);
    // Spine keeps the old attachments after a change of skin until the slots are reset.
    figure->skeleton->setToSetupPose();
}

void Owner::startByeAniWithoutTimer() {
    figure->startAnimation(kWave, false, true);
}

void Owner::setMainSpineScale(float scale) {
    figure->skeleton->setScale(scale);
}
