/*
 * Loads every icon atlas when the manager is first asked for, and cuts sprites out of them by
 * region name.
 */
#include "framework/ImageManager.h"

#include "platform/engine/Sprite.h"
#include "platform/skeleton/Atlas.h"

// The order follows the IconAtlas values, which index both this array and `atlases`: Faces is 0
// and so reads icon_hero.atlas.
const std::array<const char*, IconAtlas::Count> atlasFileName = {"icon_hero.atlas", "icon_material.atlas",
                                                                 "icon_weaponlist.atlas"};

ImageManager* ImageManager::pImageManager = nullptr;

ImageManager* ImageManager::getInstance() {
    if (!pImageManager) pImageManager = new ImageManager;
    return pImageManager;
}

ImageManager::ImageManager() {
    for (int slot = 0; slot < IconAtlas::Count; ++slot)
        setAtlas(slot);
}

// Only a pointer to what Atlas::load returns is kept, so that atlas must outlive its use here. A
// slot outside 0 to 2 throws.
void ImageManager::setAtlas(int slot) {
    atlases.at(slot) = &Atlas::load(atlasFileName.at(slot));
}

Sprite* ImageManager::getSpriteWithAtlas(int slot, int id) const {
    return getSpriteWithAtlas(slot, std::to_string(id));
}

Sprite* ImageManager::getSpriteWithAtlas(int slot, const std::string& name) const {
    const AtlasRegion* region = getAtlas(slot)->findRegion(name);
    return region ? create<Sprite>(region->texture, getRectWithRegion(*region)) : create<Sprite>();
}

Rect ImageManager::getRectWithRegion(const AtlasRegion& region) {
    return region.rect;
}
