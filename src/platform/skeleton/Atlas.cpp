/*
 * Reads text files that name rectangles of one picture and looks these up by name; each file is
 * parsed once and then shared.
 */
#include "platform/skeleton/Atlas.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Texture.h"

#include <sstream>

const Atlas& Atlas::load(const std::string& file) {
    static std::map<std::string, Atlas> atlases;
    // The entry is made before reading, so a file that fails stays as an empty atlas and is
    // reported once. References to it stay valid, as a map does not move its entries.
    const auto [entry, isNew] = atlases.try_emplace(file);
    if (!isNew) return entry->second;

    std::optional<Atlas> atlas;
    if (const auto text = files::readAsset(file))
        atlas = parse(*text, Texture::get(text->substr(0, text->find('\n'))));
    if (!atlas) reportMissing("atlas", file);
    return entry->second = std::move(atlas).value_or(Atlas{});
}

std::optional<Atlas> Atlas::parse(const std::string& text, Texture* page) {
    std::istringstream words(text);
    std::string name;
    if (!std::getline(words, name)) return std::nullopt;

    Atlas atlas;
    atlas.m_page = page;
    while (words >> name) {
        Rect rect;
        // One unreadable number fails the whole atlas. "hero 4 8 32 16" is a region at 4, 8 that
        // measures 32 by 16.
        if (!(words >> rect.x >> rect.y >> rect.width >> rect.height)) return std::nullopt;
        atlas.m_regions[name] = {page, rect};
    }
    return atlas;
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    const auto found = m_regions.find(name);
    return found == m_regions.end() ? nullptr : &found->second;
}
