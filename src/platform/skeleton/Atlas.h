#pragma once

#include "platform/engine/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

class Texture;

struct AtlasRegion {
    Texture* texture = nullptr;
    Rect rect; ///< In points from the page's top left, as `Sprite` takes it.
};

/// Named parts of one picture. The file names its page on the first line; each further line is
/// "name x y width height".
class Atlas {
public:
    /// Reads the file once and keeps it. A missing or damaged one is reported and has no regions.
    static const Atlas& load(const std::string& file);
    static std::optional<Atlas> parse(const std::string& text, Texture* page);

    /// Null, without a report, when there is none of that name.
    const AtlasRegion* findRegion(std::string_view name) const;
    /// The picture its regions are cut from; null for a missing atlas.
    Texture* page() const { return m_page; }

private:
    std::map<std::string, AtlasRegion, std::less<>> m_regions;
    Texture* m_page = nullptr;
};
