#pragma once

#include "platform/skeleton/Atlas.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skeleton {

/// The index of no bone, no attachment name and so on.
constexpr int kNone = -1;

struct BonePose {
    float x = 0, y = 0;
    float rotation = 0; ///< Degrees, anticlockwise.
    float scaleX = 1, scaleY = 1;
};

struct SlotPose {
    float red = 1, green = 1, blue = 1, alpha = 1;
    int attachment = kNone; ///< An index into the slot's `attachmentNames`.
};

struct Bone {
    std::string name;
    int parent = kNone; ///< Always an earlier bone.
    BonePose setup;
};

struct Slot {
    std::string name;
    int bone = 0;
    bool additive = false;
    SlotPose setup;
    std::vector<std::string> attachmentNames;
};

/// A picture on a bone. One without a region draws nothing.
struct Attachment {
    const AtlasRegion* region = nullptr;
    float x = 0, y = 0; ///< Its bottom left corner, seen from the bone.
};

struct Skin {
    /// By slot, then by the index of the attachment's name; short where the skin has no more.
    std::vector<std::vector<std::optional<Attachment>>> attachments;

    const Attachment* find(int slot, int name) const;
};

enum class Easing : uint8_t { Linear, Step, Smooth, In, Out, Back };

struct Key {
    float time = 0;
    std::array<float, 3> value{};
    Easing easing = Easing::Linear; ///< Of the way to the next key.
};

struct Timeline {
    /// Rotation and translation add to the setup pose and scale multiplies it; the others replace it.
    enum class Kind : uint8_t { Rotate, Translate, Scale, Colour, Alpha, Attachment };

    Kind kind = Kind::Rotate;
    int target = 0;        ///< A bone or a slot, by the kind.
    std::vector<Key> keys; ///< In the order of time; never empty.

    /// Before the first key and after the last, that key holds.
    std::array<float, 3> valueAt(float time) const;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
};

/// All that the figures of one skeleton share.
struct SkeletonData {
    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots; ///< Back to front.
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;

    /// Reads the files once; later calls with the same JSON file give the same data, whatever their atlas.
    /// A missing or damaged file is reported and gives a skeleton with nothing in it.
    static const SkeletonData& load(const std::string& jsonFile, const std::string& atlasFile);
    /// Empty for text that is not a sound skeleton. The atlas must outlive the data.
    static std::optional<SkeletonData> parse(std::string_view json, const Atlas& atlas);

    int findBone(std::string_view boneName) const;
    int findSlot(std::string_view slotName) const;
    int findAttachmentName(int slot, std::string_view attachmentName) const;
    const Skin* findSkin(std::string_view skinName) const;
    const Animation* findAnimation(std::string_view animationName) const;
};

} // namespace skeleton
