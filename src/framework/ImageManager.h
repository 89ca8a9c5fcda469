#pragma once

#include "platform/engine/Geometry.h"

#include <array>
#include <string>

class Atlas;
class Sprite;
struct AtlasRegion;

namespace IconAtlas {
enum : int {
    Faces = 0,     ///< Heroes by skin name, villagers by id.
    Materials = 1, ///< Ingredients, dishes, buildings, passives, totems, dresses and other items, by id.
    Gear = 2,      ///< Weapons by picture number, armour by id.
    Count = 3,
};
}

extern const std::array<const char*, IconAtlas::Count> atlasFileName;

/// Holds the icon atlases. Icons.h finds an object's icon in them.
class ImageManager {
public:
    static ImageManager* getInstance();

    void setAtlas(int slot);
    const Atlas* getAtlas(int slot) const { return atlases.at(slot); }
    /// An empty sprite when the atlas has no such region.
    Sprite* getSpriteWithAtlas(int slot, int id) const;
    Sprite* getSpriteWithAtlas(int slot, const std::string& name) const;
    static Rect getRectWithRegion(const AtlasRegion& region);

private:
    ImageManager();

    static ImageManager* pImageManager;
    std::array<const Atlas*, IconAtlas::Count> atlases{};
};
