/*
 * Makes textures of two kinds: pictures known by name, of which only the size is read here, and
 * blank canvases that are filled by pasting. Named ones come from a cache that creates each at its
 * first request and never deletes it. Pasting stamps the changed rows with a new revision, which
 * tells the display what to send again.
 */
#include "platform/engine/Texture.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Manifest.h"

#include <cstring>
#include <fstream>
#include <unordered_map>

namespace {

constexpr size_t kHeadBytes = 256;
constexpr float kPixelsPerMetreAt72Dpi = 2835;

uint32_t bigEndian(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = at; i < at + 4; ++i)
        value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

/// A PNG's size in points, from its first chunks alone; nothing for any other file.
Size measure(const std::string& path) {
    std::string head(kHeadBytes, '\0');
    std::ifstream(path, std::ios::binary).read(head.data(), kHeadBytes);
    if (!head.starts_with("\x89PNG") || head.compare(12, 4, "IHDR") != 0) return {};
    const size_t resolution = head.find("pHYs");
    // The value after the chunk's name must lie within the head, a test that npos fails too;
    // without it, a pixel is a point. At 5669 per metre the density is 2, so 200 pixels measure
    // 100 points.
    const float perMetre =
        resolution <= kHeadBytes - 8 ? static_cast<float>(bigEndian(head, resolution + 4)) : 0;
    const float density = std::max(1.f, std::round(perMetre / kPixelsPerMetreAt72Dpi));
    return Size{bigEndian(head, 16), bigEndian(head, 20)} * (1 / density);
}

} // namespace

// The path is made from the name and the size from the path, so these members must stay declared
// in that order.
Texture::Texture(std::string name)
    : m_name(std::move(name)), m_path(files::fullPath(m_name)), m_size(measure(m_path)) {
    if (!isEmpty()) return;
    // Drawn as a placeholder of the size that the install recorded, so that what it makes up keeps its place.
    m_size = files::recordedPictureSize(m_name).value_or(Size{});
    m_recordedOnly = !isEmpty();
}

Texture::Texture(int pixelWidth, int pixelHeight)
    : m_size(pixelWidth, pixelHeight), m_canvas{pixelWidth, pixelHeight,
                                                std::vector<uint8_t>(size_t{4} * pixelWidth * pixelHeight)},
      m_rowRevisions(pixelHeight, 0) {}

Texture* Texture::get(const std::string& name) {
    static auto* cache = new std::unordered_map<std::string, Texture*>;
    Texture*& texture = (*cache)[name];
    if (!texture) {
        // An empty texture stays in the cache too, so a missing name is reported once.
        texture = new Texture(name);
        if (texture->isEmpty()) reportMissing("picture", name);
    }
    return texture;
}

Texture* Texture::find(const std::string& name) {
    return files::exists(name) ? get(name) : nullptr;
}

// The source must lie wholly inside the canvas, as nothing is clipped; it replaces what was there
// without blending.
void Texture::paste(const Bitmap& source, int x, int y) {
    const size_t rowBytes = size_t{4} * source.width;
    for (int row = 0; row < source.height; ++row)
        std::memcpy(&m_canvas.pixels[size_t{4} * ((y + row) * m_canvas.width + x)],
                    &source.pixels[row * rowBytes], rowBytes);
    ++m_revision;
    std::fill_n(m_rowRevisions.begin() + y, source.height, m_revision);
}
