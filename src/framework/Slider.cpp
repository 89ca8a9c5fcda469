/*
 * Turns a drag into a whole percent. A touch that begins on the knob starts a drag, each move goes
 * through `follow`, which shifts the knob and updates the bar, and the end or cancellation closes
 * the drag and reports the result. Setting a percent from code calls no callback.
 */
#include "framework/Slider.h"

#include "framework/Ui.h"

#include <algorithm>
#include <utility>

namespace {
constexpr float kGripRadius = 50;
}

Slider::Slider(const std::string& barPicture, const std::string& knobPicture, float travel)
    : bar(ui::add(this, create<ProgressTimer>(barPicture), ui::Place().anchor(Anchor::Center))),
      knob(ui::addSprite(this, knobPicture)), travel(travel) {
    setContentSize({});
    setPercent(0);
}

void Slider::setPercent(float percent) {
    bar->setPercentage(percent);
    // With a travel of 200, 75 percent puts the knob at 200 * (0.75 - 0.5) = 50, right of the
    // middle.
    knob->setPositionX(travel * (getPercent() / 100 - 0.5f));
}

void Slider::setBarPercent(float percent) {
    bar->setPercentage(percent);
}

float Slider::getPercent() const {
    return bar->getPercentage();
}

bool Slider::reaches(Vec2 worldPoint) const {
    const float distance = convertToNodeSpace(worldPoint).distance(knob->getPosition());
    return distance < kGripRadius || (gripEdgeIncluded && distance == kGripRadius);
}

bool Slider::onTouchBegan(const Touch& touch) {
    dragging = enabled && reaches(touch.location);
    // The first move is measured from here, so the knob does not jump to the finger.
    lastFinger = touch.location;
    return dragging;
}

void Slider::onTouchMoved(const Touch& touch) {
    if (dragging) follow(touch);
}

void Slider::onTouchEnded(const Touch& touch) {
    if (!std::exchange(dragging, false)) return;
    const int percent = follow(touch);
    if (onRelease) onRelease(percent);
}

void Slider::onTouchCancelled(const Touch&) {
    // Reports the bar's value without moving the knob a last time.
    if (std::exchange(dragging, false) && onRelease) onRelease(static_cast<int>(getPercent()));
}

int Slider::follow(const Touch& touch) {
    // Measured from the left end of the track, where the knob stands at 0.
    const float left = -travel / 2;
    const float step = convertToNodeSpace(touch.location).x -
                       convertToNodeSpace(std::exchange(lastFinger, touch.location)).x;
    const int right = static_cast<int>(travel);
    // With a travel of 200 and the knob at 0, a step of 3.7 gives 103.7, cut to 103: the knob goes
    // to 3 and the percent is 51.
    const int x = std::clamp(static_cast<int>(step + knob->getPositionX() - left), 0, right);
    knob->setPositionX(left + static_cast<float>(x));
    const int percent = x * 100 / right;
    bar->setPercentage(static_cast<float>(percent));
    if (onChange) onChange(percent);
    return percent;
}
