#include "framework/Slider.h"

#include "framework/Ui.h"

#include <algorithm>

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
    knob->setPositionX(travel * (getPercent() / 100 - 0.5f));
}

void Slider::setBarPercent(float percent) {
    bar->setPercentage(percent);
}

float Slider::getPercent() const {
    return bar->getPercentage();
}

bool Slider::reaches(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint).distance(knob->getPosition()) < kGripRadius;
}

bool Slider::onTouchBegan(const Touch& touch) {
    gripOffset = knob->getPositionX() - convertToNodeSpace(touch.location).x;
    return enabled && reaches(touch.location);
}

void Slider::onTouchMoved(const Touch& touch) {
    dragTo(touch.location);
}

void Slider::onTouchEnded(const Touch& touch) {
    const int percent = dragTo(touch.location);
    if (onRelease) onRelease(percent);
}

void Slider::onTouchCancelled(const Touch&) {
    if (onRelease) onRelease(static_cast<int>(getPercent()));
}

int Slider::dragTo(Vec2 worldPoint) {
    const float x = std::clamp(convertToNodeSpace(worldPoint).x + gripOffset + travel / 2, 0.0f, travel);
    const int percent = static_cast<int>(std::round(x) * 100 / travel);
    setPercent(static_cast<float>(percent));
    if (onChange) onChange(percent);
    return percent;
}
