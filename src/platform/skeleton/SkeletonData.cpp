/*
 * Loads skeletons, keeps them for the rest of the run and looks up their parts by name. Bones,
 * slots and attachment names are found as indices, with kNone for a miss; skins and animations as
 * pointers, with null for one.
 */
#include "platform/skeleton/SkeletonData.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace skeleton {
namespace {

template <class Items, class Projection = std::identity>
int indexOf(const Items& items, std::string_view name, Projection nameOf = {}) {
    const auto found = std::ranges::find(items, name, nameOf);
    return found == items.end() ? kNone : static_cast<int>(found - items.begin());
}

template <class Map>
const typename Map::mapped_type* lookUp(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

// The slot must be in range, but the name need not be: a row is as long as the names known when
// the skin was read, and later ones lie beyond its end.
const Attachment* Skin::find(int slot, int name) const {
    const auto& named = attachments[slot];
    return name != kNone && name < std::ssize(named) && named[name] ? &*named[name] : nullptr;
}

const SkeletonData& SkeletonData::load(const std::string& jsonFile, const std::string& atlasFile) {
    static std::map<std::string, SkeletonData> skeletons;
    // The entry is made before reading, so a file that failed is not tried or reported again. Map
    // entries stay where they are, which keeps references handed out earlier valid.
    const auto [entry, isNew] = skeletons.try_emplace(jsonFile);
    SkeletonData& data = entry->second;
    if (!isNew) return data;

    std::optional<SkeletonData> parsed;
    if (const auto json = files::readAsset(jsonFile)) parsed = parse(*json, Atlas::load(atlasFile));
    if (!parsed) reportMissing("skeleton", jsonFile);
    data = std::move(parsed).value_or(SkeletonData{});
    // Set after the move, which replaces the whole entry, name included.
    data.name = jsonFile;
    return data;
}

int SkeletonData::findBone(std::string_view boneName) const {
    return indexOf(bones, boneName, &Bone::name);
}

int SkeletonData::findSlot(std::string_view slotName) const {
    return indexOf(slots, slotName, &Slot::name);
}

int SkeletonData::findAttachmentName(int slot, std::string_view attachmentName) const {
    return slot == kNone ? kNone : indexOf(slots[slot].attachmentNames, attachmentName);
}

const Skin* SkeletonData::findSkin(std::string_view skinName) const {
    return lookUp(skins, skinName);
}

const Animation* SkeletonData::findAnimation(std::string_view animationName) const {
    return lookUp(animations, animationName);
}

} // namespace skeleton
