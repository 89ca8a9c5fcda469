#include "platform/engine/Uploads.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace {

constexpr size_t kBandBytes = size_t{1} << 20; // A few milliseconds' worth.
constexpr size_t kIdleBytesKept = size_t{96} << 20;
constexpr uint64_t kIdleFrames = 1800;
constexpr uint64_t kFramesBetweenDrops = 300;

std::vector<Texture*> g_keptReady;

} // namespace

void Uploads::keepReady(const std::vector<std::string>& pictures) {
    g_keptReady.clear();
    for (const std::string& name : pictures)
        if (Texture* texture = Texture::get(name); !texture->isEmpty()) g_keptReady.push_back(texture);
}

void Uploads::beginFrame() {
    if (m_frame > 0) readAhead(); // Nothing delays the first frame.
    if (++m_frame % kFramesBetweenDrops == 0) dropIdle();
}

SDL_Texture* Uploads::get(Texture* texture) {
    Upload& upload = m_uploads[texture];
    upload.lastFrame = m_frame;
    const bool isCanvas = texture->name().empty();
    while (upload.revision != texture->revision())
        isCanvas ? copyCanvas(upload, *texture) : readBand(upload, *texture);
    if (upload.texture && upload.smooth != texture->isSmooth()) {
        upload.smooth = texture->isSmooth();
        SDL_SetTextureScaleMode(upload.texture, upload.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return upload.texture;
}

SDL_Texture* Uploads::createTexture(int width, int height) {
    return SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
}

void Uploads::copyCanvas(Upload& upload, const Texture& texture) {
    const Bitmap& canvas = texture.loadPixels();
    if (!upload.texture) upload.texture = createTexture(canvas.width, canvas.height);
    if (upload.texture) SDL_UpdateTexture(upload.texture, nullptr, canvas.pixels.data(), 4 * canvas.width);
    upload.revision = texture.revision();
}

void Uploads::readBand(Upload& upload, const Texture& texture) {
    if (!upload.reader) {
        upload.reader = std::make_unique<PictureReader>(files::fullPath(texture.name()));
        upload.texture = createTexture(upload.reader->width(), upload.reader->height());
    }
    PictureReader& reader = *upload.reader;
    const int top = reader.rowsRead();
    m_band.resize(kBandBytes);
    if (upload.texture && reader.readRows(m_band)) {
        const SDL_Rect band{0, top, reader.width(), reader.rowsRead() - top};
        SDL_UpdateTexture(upload.texture, &band, m_band.data(), 4 * band.w);
        if (reader.rowsRead() < reader.height()) return;
    } else {
        reportMissing("picture", texture.name() + " (it is damaged)");
        if (upload.texture) SDL_DestroyTexture(std::exchange(upload.texture, nullptr));
    }
    upload.reader.reset();
    upload.revision = texture.revision();
}

void Uploads::readAhead() {
    for (Texture* texture : g_keptReady)
        if (Upload& upload = m_uploads[texture]; upload.revision != texture->revision())
            return readBand(upload, *texture);
}

void Uploads::dropIdle() {
    std::vector<Texture*> idle;
    for (const auto& [texture, upload] : m_uploads)
        if (m_frame - upload.lastFrame > kIdleFrames && std::ranges::count(g_keptReady, texture) == 0)
            idle.push_back(texture);
    std::ranges::sort(idle, std::greater{},
                      [this](Texture* texture) { return m_uploads[texture].lastFrame; });

    size_t bytes = 0;
    for (Texture* texture : idle) {
        SDL_Texture* uploaded = m_uploads[texture].texture;
        int width = 0, height = 0;
        if (!uploaded || SDL_QueryTexture(uploaded, nullptr, nullptr, &width, &height) != 0) continue;
        bytes += size_t{4} * width * height;
        if (bytes <= kIdleBytesKept) continue;
        SDL_DestroyTexture(uploaded);
        m_uploads.erase(texture);
    }
}
