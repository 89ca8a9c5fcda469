#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Renderer.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace skeleton {
struct Animation;
struct Pose;
struct SkeletonData;
struct Skin;
} // namespace skeleton

/// An animated figure: create<SkeletonAnimation>("hero_ani.json", "hero_ani.atlas"). It plays one animation
/// at a time, and works out its pose only when it is drawn. Figures made from one JSON file share its data.
/// A name that the skeleton lacks is reported once, and does no harm.
class SkeletonAnimation : public Node {
public:
    SkeletonAnimation(const std::string& jsonFile, const std::string& atlasFile);
    /// The data must outlive the figure.
    explicit SkeletonAnimation(const skeleton::SkeletonData& data);

    bool init() override;
    void update(float dt) override;

    /// Starts it from its beginning. Played once, it holds its last frame; a missing one ends at the next
    /// step.
    void setAnimation(std::string_view name, bool loop);
    /// Called at the end of the animation, and of each round of a loop. It may start another or remove nodes.
    void setCompleteListener(std::function<void()> listener) { m_listener = std::move(listener); }
    /// Has `to` grow out of `from` over some seconds whenever it follows it.
    void setMix(std::string_view from, std::string_view to, float seconds);
    void setTimeScale(float scale) { m_timeScale = scale; }
    /// In seconds; 0 for a missing animation.
    float getAnimationDuration(std::string_view name) const;

    /// Shows at once. What the skin lacks comes from the default skin.
    bool setSkin(std::string_view name);
    /// Holds until the next `setToSetupPose`, except while an animation keys the slot's attachment.
    bool setAttachment(std::string_view slot, std::string_view attachment);
    /// Gives every slot its own attachment back.
    void setToSetupPose();

    /// For all slots but the additive ones.
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld, Color tint) override;

private:
    struct Track {
        const skeleton::Animation* animation = nullptr;
        float time = 0;
        bool loops = false;
        bool ended = true;

        /// Whether an end was reached.
        bool advance(float seconds);
    };

    struct Mix {
        const skeleton::Animation* from;
        const skeleton::Animation* to;
        float seconds;
    };

    const skeleton::Animation* requireAnimation(std::string_view name) const;
    void report(std::string_view kind, std::string_view name) const;
    void computePose(skeleton::Pose& pose, const Track& track) const;

    const skeleton::SkeletonData& m_data;
    const skeleton::Skin* m_defaultSkin;
    const skeleton::Skin* m_skin = nullptr;
    std::vector<int> m_attachments; // by slot
    Track m_track;
    Track m_previous; // fades out while a mix lasts
    std::vector<Mix> m_mixes;
    float m_mixSeconds = 0;
    float m_mixLeft = 0;
    float m_timeScale = 1;
    BlendFunc m_blend;
    std::function<void()> m_listener;
    Texture* m_page = nullptr; // that it was last drawn from
    bool m_pageShown = false;
};
