#include "platform/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <span>

namespace skeleton {
namespace {

using Json = rapidjson::Value;

/// In the order of the enumerations.
constexpr std::string_view kEasingNames[] = {"linear", "step", "smooth", "in", "out", "back"};
constexpr std::string_view kKindNames[] = {"rotate", "translate", "scale", "colour", "alpha", "attachment"};

/// Reads on past a fault with harmless values, and tells at the end whether there was one.
class Parser {
public:
    explicit Parser(const Atlas& atlas) : m_atlas(atlas) {}

    std::optional<SkeletonData> read(const Json& root) {
        for (const Json& bone : list(member(root, "bones")))
            readBone(bone);
        for (const Json& slot : list(member(root, "slots")))
            readSlot(slot);
        for (const Json& skin : list(member(root, "skins")))
            readSkin(skin);
        for (const Json& animation : list(member(root, "animations")))
            readAnimation(animation);
        // A skeleton without bones is refused too, since SkeletonAnimation takes an empty bone
        // list as the sign of a missing skeleton.
        if (!m_sound || m_data.bones.empty()) return std::nullopt;
        return std::move(m_data);
    }

private:
    void readBone(const Json& json) {
        Bone bone;
        bone.name = text(member(json, "name"));
        // No parent makes a root, while an unknown one is a fault. The lookup runs before the bone
        // joins the list, so a parent is an earlier bone and not the bone itself; drawing depends
        // on that order.
        if (const Json& parent = member(json, "parent"); !parent.IsNull())
            bone.parent = found(m_data.findBone(text(parent)));
        bone.setup = {number(member(json, "x")), number(member(json, "y")), number(member(json, "rotation")),
                      number(member(json, "scaleX"), 1), number(member(json, "scaleY"), 1)};
        m_data.bones.push_back(std::move(bone));
    }

    void readSlot(const Json& json) {
        // The slot joins the list before it is filled, because attachmentName reaches it by its
        // index to store the setup attachment's name.
        Slot& slot = m_data.slots.emplace_back();
        slot.name = text(member(json, "name"));
        slot.bone = found(m_data.findBone(text(member(json, "bone"))));
        slot.additive = member(json, "additive").IsTrue();
        const auto [red, green, blue] = numbers(member(json, "colour"), 1);
        slot.setup = {red, green, blue, number(member(json, "alpha"), 1),
                      attachmentName(static_cast<int>(m_data.slots.size()) - 1, member(json, "attachment"))};
    }

    void readSkin(const Json& json) {
        Skin& skin = m_data.skins[std::string(text(member(json, "name")))];
        // Makes a row for each slot, even those the skin leaves out, as Skin::find indexes by slot
        // without a check.
        skin.attachments.resize(m_data.slots.size());
        for (const Json& entry : list(member(json, "attachments"))) {
            const int slot = found(m_data.findSlot(text(member(entry, "slot"))));
            const int name = found(attachmentName(slot, member(entry, "name")));
            // After a fault slot or name may be -1, which must not be used as an index below.
            if (!m_sound) return;
            auto& attachments = skin.attachments[slot];
            // Grows the row to hold the name just learned: a slot's second name has index 1 and
            // needs a size of 2. Names learned after this leave the row short, which Skin::find
            // allows for.
            attachments.resize(m_data.slots[slot].attachmentNames.size());
            attachments[name] = {region(member(entry, "region")), number(member(entry, "x")),
                                 number(member(entry, "y"))};
        }
    }

    void readAnimation(const Json& json) {
        Animation animation{std::string(text(member(json, "name"))), number(member(json, "duration")), {}};
        for (const Json& timeline : list(member(json, "timelines")))
            animation.timelines.push_back(readTimeline(timeline));
        // Looping takes the time modulo the duration, so 0 is a fault.
        m_sound &= animation.duration > 0;
        m_data.animations[animation.name] = animation;
    }

    Timeline readTimeline(const Json& json) {
        Timeline timeline;
        timeline.kind = static_cast<Timeline::Kind>(indexIn(kKindNames, member(json, "kind")));
        const std::string_view target = text(member(json, "target"));
        // Rests on the order of Kind, where the three bone kinds come first. A new kind has to go
        // on the right side of Scale.
        const bool movesBone = timeline.kind <= Timeline::Kind::Scale;
        timeline.target = found(movesBone ? m_data.findBone(target) : m_data.findSlot(target));
        for (const Json& key : list(member(json, "keys")))
            timeline.keys.push_back(readKey(timeline, list(key)));
        // Timeline::valueAt reads a key without asking whether there is one, and its binary search
        // needs them sorted. Equal times pass.
        m_sound &= !timeline.keys.empty() && std::ranges::is_sorted(timeline.keys, {}, &Key::time);
        return timeline;
    }

    /// A key is [time, value, easing].
    Key readKey(const Timeline& timeline, std::span<const Json> fields) {
        m_sound &= fields.size() == 3;
        // Leaves before fields is indexed, since a key with fewer than three entries would be read
        // past its end.
        if (!m_sound) return {};
        // The index travels as a float, and Step keeps it from being blended into a number between
        // two names. A null name becomes -1 and shows nothing. The third field must be present but
        // is not read.
        if (timeline.kind == Timeline::Kind::Attachment)
            return {number(fields[0]),
                    {static_cast<float>(attachmentName(timeline.target, fields[1]))},
                    Easing::Step};
        return {number(fields[0]), numbers(fields[1]), static_cast<Easing>(indexIn(kEasingNames, fields[2]))};
    }

    /// The index of an attachment's name in its slot, which learns the name if it is new.
    int attachmentName(int slot, const Json& name) {
        // Null is a valid way to say "no attachment". Callers that need a name pass the result
        // through found.
        if (name.IsNull() || slot == kNone) return kNone;
        if (m_data.findAttachmentName(slot, text(name)) == kNone)
            m_data.slots[slot].attachmentNames.emplace_back(text(name));
        return m_data.findAttachmentName(slot, text(name));
    }

    // Null means an attachment that draws nothing; a name the atlas lacks is a fault.
    const AtlasRegion* region(const Json& name) {
        if (name.IsNull()) return nullptr;
        const AtlasRegion* result = m_atlas.findRegion(text(name));
        m_sound &= result != nullptr;
        return result;
    }

    int found(int index) {
        m_sound &= index != kNone;
        return index;
    }

    int indexIn(std::span<const std::string_view> names, const Json& name) {
        const auto place = std::ranges::find(names, text(name));
        m_sound &= place != names.end();
        // Falls back to 0 after an earlier fault as well, so that the casts to Kind and Easing get
        // a valid value.
        return m_sound ? static_cast<int>(place - names.begin()) : 0;
    }

    // Gives a shared null value for a missing member or a parent that is no object, so calls can
    // be chained without checks. The type is tested first because HasMember may be used on objects
    // alone.
    static const Json& member(const Json& object, const char* name) {
        static const Json absent;
        return object.IsObject() && object.HasMember(name) ? object[name] : absent;
    }

    // A missing list counts as empty; another type is a fault.
    std::span<const Json> list(const Json& json) {
        if (json.IsArray()) return {json.Begin(), json.Size()};
        m_sound &= json.IsNull();
        return {};
    }

    // The view points into the document, so names that are kept must be copied into strings.
    std::string_view text(const Json& json) {
        m_sound &= json.IsString();
        return json.IsString() ? json.GetString() : "";
    }

    float number(const Json& json, float absent = 0) {
        m_sound &= json.IsNumber() || json.IsNull();
        return json.IsNumber() ? json.GetFloat() : absent;
    }

    // Short lists are filled up and extra entries ignored: a colour of [0.5] with 1 for absent
    // gives 0.5, 1, 1. A bare number is a fault, so even a rotation is written as a list.
    std::array<float, 3> numbers(const Json& json, float absent = 0) {
        std::array<float, 3> result{absent, absent, absent};
        const auto values = list(json);
        for (size_t i = 0; i < std::min(values.size(), result.size()); ++i)
            result[i] = number(values[i]);
        return result;
    }

    const Atlas& m_atlas;
    SkeletonData m_data;
    bool m_sound = true;
};

} // namespace

std::optional<SkeletonData> SkeletonData::parse(std::string_view json, const Atlas& atlas) {
    // Has to live until read returns, as the parser works on views into it.
    rapidjson::Document document;
    if (document.Parse(json.data(), json.size()).HasParseError()) return std::nullopt;
    return Parser(atlas).read(document);
}

} // namespace skeleton
