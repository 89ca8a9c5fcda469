/*
 * Plays the animations of a shared skeleton and draws the result as textured quads. A step moves
 * the current track on, and the fading one while a mix lasts; drawing rebuilds the pose from the
 * setup values, lays the tracks over it, chains the bone transforms from parent to child and draws
 * the slots in order. The chosen attachments are kept outside the pose, because it is rebuilt at
 * every draw. Drawing also notes the texture used, which the next step checks before it lets time
 * run.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/engine/Log.h"
#include "platform/engine/Texture.h"
#include "platform/skeleton/Pose.h"

#include <algorithm>
#include <cmath>

using namespace skeleton;

namespace {

/// So that rounding never makes sixty steps of 1/60 s fall short of a second.
constexpr float kTimeTolerance = 1e-4f;
// Sums the slot's colour with what lies behind it, so an additive slot can brighten but not
// darken.
constexpr BlendFunc kAdditive{BlendFactor::One, BlendFactor::One};

// Scales, then turns, then moves. At 90 degrees with a scaleX of 2, the bone's x axis becomes (0,
// 2).
Affine transformOf(const BonePose& bone) {
    if (bone.rotation == 0) return {bone.scaleX, 0, 0, bone.scaleY, bone.x, bone.y};
    const float cos = std::cos(bone.rotation * kRadiansPerDegree);
    const float sin = std::sin(bone.rotation * kRadiansPerDegree);
    return {cos * bone.scaleX, sin * bone.scaleX, -sin * bone.scaleY, cos * bone.scaleY, bone.x, bone.y};
}

// Multiplies channel by channel: 200 at a share of 0.5 gives 100. The clamp is needed because the
// Back easing can carry a share past 1, and 255 * 1.09 would no longer fit a byte.
Color tinted(Color tint, const SlotPose& slot) {
    const auto channel = [](uint8_t value, float share) {
        return static_cast<int>(std::lround(value * std::clamp(share, 0.0f, 1.0f)));
    };
    return {channel(tint.r, slot.red), channel(tint.g, slot.green), channel(tint.b, slot.blue),
            channel(tint.a, slot.alpha)};
}

} // namespace

SkeletonAnimation::SkeletonAnimation(const std::string& jsonFile, const std::string& atlasFile)
    : SkeletonAnimation(SkeletonData::load(jsonFile, atlasFile)) {}

SkeletonAnimation::SkeletonAnimation(const SkeletonData& data)
    : m_data(data), m_defaultSkin(data.findSkin("default")) {
    // Gives m_attachments its entry for each slot; Pose::reset indexes it by slot and does not
    // check its size.
    setToSetupPose();
}

bool SkeletonAnimation::init() {
    scheduleUpdate();
    return true;
}

bool SkeletonAnimation::Track::advance(float seconds) {
    if (ended) return false;
    time += seconds;
    const float duration = animation ? animation->duration : 0;
    if (time < duration - kTimeTolerance) return false;
    // A track without an animation must end here even if it loops: its duration is 0, and fmod by
    // 0 gives no number.
    ended = !loops || !animation;
    // A loop keeps what it ran over: 1.05 s of a 1 s animation goes on at 0.05. The max lifts a
    // time just inside the tolerance, such as 0.99995, to the full second, so that it wraps to 0
    // instead of ending again at the next step.
    time = ended ? duration : std::fmod(std::max(time, duration), duration);
    return true;
}

void SkeletonAnimation::update(float dt) {
    // It starts once its picture can be shown, so that none of it is missed.
    if (!m_pageShown && m_page && m_page->isBeingRead()) return;
    m_pageShown = m_page != nullptr;
    const float seconds = dt * m_timeScale;
    if (m_mixLeft > 0) {
        m_mixLeft -= seconds;
        m_previous.advance(seconds);
    }
    if (!m_track.advance(seconds) || !m_listener) return;
    const auto listener = m_listener; // It may replace itself.
    // Stays the last step, since the listener may remove this figure.
    listener();
}

void SkeletonAnimation::setAnimation(std::string_view name, bool loop) {
    // Must come before m_track is overwritten. A change in the middle of a mix drops the track
    // that was still fading.
    m_previous = m_track;
    m_track = {requireAnimation(name), 0, loop, false};
    // Without a matching mix this stays 0 and the change is a hard cut. The loop runs to its end,
    // so the last mix set for a pair wins.
    m_mixSeconds = 0;
    for (const Mix& mix : m_mixes)
        if (mix.from == m_previous.animation && mix.to == m_track.animation) m_mixSeconds = mix.seconds;
    m_mixLeft = m_mixSeconds;
}

void SkeletonAnimation::setMix(std::string_view from, std::string_view to, float seconds) {
    const Mix mix{requireAnimation(from), requireAnimation(to), seconds};
    if (mix.from && mix.to) m_mixes.push_back(mix);
}

float SkeletonAnimation::getAnimationDuration(std::string_view name) const {
    const Animation* animation = requireAnimation(name);
    return animation ? animation->duration : 0;
}

bool SkeletonAnimation::setSkin(std::string_view name) {
    const Skin* skin = m_data.findSkin(name);
    if (!skin) {
        report("skin", name);
        return false;
    }
    m_skin = skin;
    return true;
}

bool SkeletonAnimation::setAttachment(std::string_view slot, std::string_view attachment) {
    const int slotIndex = m_data.findSlot(slot);
    // An unknown slot passes through as kNone and gives kNone here, so one test covers both names
    // and slotIndex is valid below it.
    const int name = m_data.findAttachmentName(slotIndex, attachment);
    if (name == kNone) {
        report("attachment", std::string(slot) + " " + std::string(attachment));
        return false;
    }
    m_attachments[slotIndex] = name;
    return true;
}

void SkeletonAnimation::setToSetupPose() {
    m_attachments.clear();
    for (const Slot& slot : m_data.slots)
        m_attachments.push_back(slot.setup.attachment);
}

const Animation* SkeletonAnimation::requireAnimation(std::string_view name) const {
    const Animation* animation = m_data.findAnimation(name);
    if (!animation) report("animation", name);
    return animation;
}

void SkeletonAnimation::report(std::string_view kind, std::string_view name) const {
    const bool skeletonIsMissing = m_data.bones.empty(); // That has been reported, and says it all.
    if (!skeletonIsMissing) reportMissing(kind, m_data.name + " " + std::string(name));
}

void SkeletonAnimation::computePose(Pose& pose, const Track& track) const {
    pose.reset(m_data, m_attachments);
    if (track.animation) pose.apply(*track.animation, track.time);
}

void SkeletonAnimation::draw(Renderer& renderer, const Affine& toWorld, Color tint) {
    // Scratch space for all figures: only the engine thread draws.
    static Pose pose, previousPose;
    static std::vector<Affine> boneToWorld;

    computePose(pose, m_track);
    if (m_mixLeft > 0) {
        computePose(previousPose, m_previous);
        // The share falls from 1 to 0: with 0.15 s left of 0.2 s, the pose still goes three
        // quarters of the way to the previous one.
        pose.mixWith(previousPose, m_mixLeft / m_mixSeconds);
    }

    boneToWorld.resize(pose.bones.size());
    for (size_t i = 0; i < pose.bones.size(); ++i) {
        const int parent = m_data.bones[i].parent;
        // Relies on parents standing before their children. The vector is shared between figures,
        // so a later parent would supply a transform left over from another draw.
        boneToWorld[i] = (parent == kNone ? toWorld : boneToWorld[parent]) * transformOf(pose.bones[i]);
    }

    for (int i = 0; i < std::ssize(pose.slots); ++i) {
        const SlotPose& shown = pose.slots[i];
        const Attachment* attachment = m_skin ? m_skin->find(i, shown.attachment) : nullptr;
        if (!attachment && m_defaultSkin) attachment = m_defaultSkin->find(i, shown.attachment);
        // An attachment without a region in the chosen skin also ends up here, and so hides the
        // one the default skin has.
        if (!attachment || !attachment->region || shown.alpha <= 0) continue;

        const Slot& slot = m_data.slots[i];
        const auto& [texture, source] = *attachment->region;
        m_page = texture;
        renderer.drawQuad(texture, source, {Vec2{attachment->x, attachment->y}, source.size()},
                          boneToWorld[slot.bone], tinted(tint, shown), slot.additive ? kAdditive : m_blend);
    }
}
