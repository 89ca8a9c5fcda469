/*
 * Turns keyed timelines into a pose. The setup values are copied in first, an animation's values
 * at one time are laid over them, and the result can then be drawn towards a second pose for a
 * fade. The order matters: apply adds to and multiplies what it finds, so without a reset before
 * it the motion would pile up. Both poses of a mix must come from the same skeleton, since bones
 * and slots are paired by index.
 */
#include "platform/skeleton/Pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skeleton {
namespace {

float ease(Easing easing, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (easing) {
    case Easing::Linear: return t;
    case Easing::Step: return 0;
    case Easing::Smooth: return 0.5f - std::cos(t * std::numbers::pi_v<float>) / 2;
    case Easing::In: return t * t;
    case Easing::Out: return t * (2 - t);
    case Easing::Back: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    }
    return t;
}

void approach(float& value, float goal, float share) {
    value += (goal - value) * share;
}

} // namespace

std::array<float, 3> Timeline::valueAt(float time) const {
    // Finds the first key strictly later than the time. Where two keys share a time, the last of
    // them therefore holds, and the division below cannot be by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& key = *std::prev(next);
    if (next == keys.end()) return key.value;

    const float share = ease(key.easing, (time - key.time) / (next->time - key.time));
    std::array<float, 3> value = key.value;
    for (size_t i = 0; i < value.size(); ++i)
        approach(value[i], next->value[i], share);
    return value;
}

void Pose::reset(const SkeletonData& data, const std::vector<int>& attachments) {
    bones.resize(data.bones.size());
    slots.resize(data.slots.size());
    for (size_t i = 0; i < bones.size(); ++i)
        bones[i] = data.bones[i].setup;
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i] = data.slots[i].setup;
        slots[i].attachment = attachments[i];
    }
}

void Pose::apply(const Animation& animation, float time) {
    for (const Timeline& timeline : animation.timelines) {
        const auto [first, second, third] = timeline.valueAt(time);
        const int target = timeline.target;
        switch (timeline.kind) {
        case Timeline::Kind::Rotate: bones[target].rotation += first; break;
        case Timeline::Kind::Translate:
            bones[target].x += first;
            bones[target].y += second;
            break;
        case Timeline::Kind::Scale:
            bones[target].scaleX *= first;
            bones[target].scaleY *= second;
            break;
        case Timeline::Kind::Colour:
            slots[target].red = first;
            slots[target].green = second;
            slots[target].blue = third;
            break;
        case Timeline::Kind::Alpha: slots[target].alpha = first; break;
        case Timeline::Kind::Attachment: slots[target].attachment = static_cast<int>(first); break;
        }
    }
}

void Pose::mixWith(const Pose& earlier, float share) {
    for (size_t i = 0; i < bones.size(); ++i) {
        BonePose& bone = bones[i];
        const BonePose& goal = earlier.bones[i];
        // From 350 towards 10 the difference of -340 becomes 20, so the bone turns on through 360
        // rather than back.
        bone.rotation +=
            std::remainder(goal.rotation - bone.rotation, 360.0f) * share; // The short way round.
        for (auto field : {&BonePose::x, &BonePose::y, &BonePose::scaleX, &BonePose::scaleY})
            approach(bone.*field, goal.*field, share);
    }
    for (size_t i = 0; i < slots.size(); ++i)
        for (auto field : {&SlotPose::red, &SlotPose::green, &SlotPose::blue, &SlotPose::alpha})
            approach(slots[i].*field, earlier.slots[i].*field, share);
}

} // namespace skeleton
