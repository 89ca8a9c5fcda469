/*
 * Computes a list's movement along one axis, frame by frame, without touching a node: hold
 * measures the speed under the finger, and coast spends it or springs back.
 */
#include "framework/ScrollAxis.h"

#include <cmath>

namespace {
constexpr float kRubberBand = 3;
constexpr float kReleaseShare = 0.5f;
constexpr float kSpringFrames = 6;
constexpr float kSnapDistance = 0.5f;
} // namespace

// Past an end, a move of 30 shifts the content by 10. The position before the move decides, so the
// step that crosses the end still counts in full.
float ScrollAxis::follow(float position, float delta, Range range) {
    const bool pastAnEnd = position < range.low || position > range.high;
    return pastAnEnd ? delta / kRubberBand : delta;
}

// The speed is measured anew each frame, so a finger that rests before lifting leaves none; 10
// points in a frame become 5.
void ScrollAxis::hold(float position) {
    spring = Spring::None;
    velocity = (position - lastSample) * kReleaseShare;
    lastSample = position;
}

float ScrollAxis::coast(float position, Range range) {
    if (position < range.low) spring = Spring::ToLow;
    if (position > range.high) spring = Spring::ToHigh;
    if (spring == Spring::None) {
        velocity *= friction;
        return position + velocity;
    }
    const float target = spring == Spring::ToLow ? range.low : range.high;
    if (std::abs(target - position) < kSnapDistance) {
        stop();
        return target;
    }
    // Each frame closes a sixth of the gap: 12 points out moves by 2, then by 10 / 6. The steps
    // alone would never quite arrive, hence the snap above.
    velocity = (target - position) / kSpringFrames;
    return position + velocity;
}

void ScrollAxis::stop() {
    spring = Spring::None;
    velocity = 0;
}
