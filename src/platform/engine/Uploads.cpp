#include "platform/engine/Uploads.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/PictureReader.h"
#include "platform/engine/Texture.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

namespace {

// Decoding takes 2 to 4 ms a megabyte of pixels, making a texture of them about 1 ms.
// A picture is read in the frame that draws it while that frame has decoded no longer than this; any other
// waits for the workers.
constexpr double kFrameReadHereMs = 6;
// Nor, if what draws it waits for it anyway (a popup is shown whole), once the frame, with the steps and
// input before its drawing, would have taken longer than this of the thread's processor time. The textures of
// what the workers have read then wait for the next frame too, unless the frame has made none.
constexpr double kFrameBusyMs = 10;
constexpr double kTextureMsPerMegabyte = 1;
constexpr double kMegabyte = 1 << 20;
constexpr size_t kStripBytes = size_t{4} << 20;
constexpr size_t kFrameTextureBytes = size_t{8} << 20;
constexpr size_t kDecodedBandBytes = size_t{256} << 10;
constexpr int kDecoderThreads = 2;
constexpr size_t kMappedBytes = size_t{1} << 20;
constexpr size_t kIdleBytesKept = size_t{96} << 20;
constexpr uint64_t kIdleFrames = 1800;
constexpr uint64_t kFramesBetweenDrops = 300;

std::vector<Texture*> g_keptReady;

bool isClear(const uint8_t* pixels, int width, int row) {
    const uint8_t* start = pixels + size_t{4} * width * row;
    for (const uint8_t* alpha = start + 3; alpha < start + size_t{4} * width; alpha += 4)
        if (*alpha != 0) return false;
    return true;
}

/// The row above which to cut a picture, no higher than `highest`: between two clear rows if it has them, as
/// an atlas has between its drawings, so that what is cut shows the same however it is sampled.
int cutRow(const uint8_t* pixels, int width, int highest, int end) {
    for (int row = end; row > highest; --row)
        if (isClear(pixels, width, row) && isClear(pixels, width, row - 1)) return row;
    return end;
}

/// Large ones come straight from the system and go back to it when freed: from a thread's heap, they would
/// stay resident long after their textures are made.
struct FreePixels {
    size_t bytes;
    void operator()(uint8_t* pixels) const {
        bytes >= kMappedBytes ? void(munmap(pixels, bytes)) : delete[] pixels;
    }
};
using PixelBuffer = std::unique_ptr<uint8_t[], FreePixels>;

PixelBuffer allocatePixels(size_t bytes) {
    if (bytes < kMappedBytes) return {new (std::nothrow) uint8_t[bytes], {bytes}};
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return {memory == MAP_FAILED ? nullptr : static_cast<uint8_t*>(memory), {bytes}};
}

} // namespace

/// A picture's pixels as they are decoded, on a worker or on the engine thread.
struct PictureDecoding {
    explicit PictureDecoding(const std::string& path)
        : reader(std::make_unique<PictureReader>(path)), width(reader->width()), height(reader->height()) {}

    /// Reads every row, unless the picture is abandoned first.
    void decode(const std::atomic<bool>& stopping) {
        const size_t rowBytes = size_t{4} * width;
        pixels = allocatePixels(rowBytes * height);
        damaged = !pixels;
        const int bandRows = static_cast<int>(std::max<size_t>(1, kDecodedBandBytes / rowBytes));
        for (int rows = 0; pixels && rows < height && !abandoned && !stopping;) {
            const int band = std::min(bandRows, height - rows);
            if (!reader->readRows({&pixels[rows * rowBytes], band * rowBytes})) {
                damaged = true;
                break;
            }
            rows = reader->rowsRead();
            rowsRead.store(rows, std::memory_order_release);
        }
        reader.reset();
        finished.store(true, std::memory_order_release);
        finished.notify_all();
    }

    void waitUntilFinished() const {
        while (!finished.load(std::memory_order_acquire))
            finished.wait(false);
    }

    std::unique_ptr<PictureReader> reader;
    const int width;
    const int height;
    PixelBuffer pixels{nullptr, {0}};
    std::atomic<int> rowsRead{0};
    std::atomic<bool> finished{false};
    std::atomic<bool> abandoned{false};
    bool damaged = false; // told by `finished`
};

/// The worker threads that decode pictures, those that are drawn first.
class PictureDecoders {
public:
    PictureDecoders() {
        for (int i = 0; i < kDecoderThreads; ++i)
            m_threads.emplace_back([this] { work(); });
    }

    ~PictureDecoders() {
        {
            const std::lock_guard guard(m_lock);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    void add(std::shared_ptr<PictureDecoding> picture, bool drawnNow) {
        {
            const std::lock_guard guard(m_lock);
            drawnNow ? m_waiting.push_front(std::move(picture)) : m_waiting.push_back(std::move(picture));
        }
        m_wake.notify_one();
    }

private:
    void work() {
        for (;;) {
            std::unique_lock guard(m_lock);
            m_wake.wait(guard, [this] { return m_stopping || !m_waiting.empty(); });
            if (m_stopping) return;
            const std::shared_ptr<PictureDecoding> picture = std::move(m_waiting.front());
            m_waiting.pop_front();
            guard.unlock();
            picture->decode(m_stopping);
        }
    }

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<PictureDecoding>> m_waiting;
    std::atomic<bool> m_stopping = false;
    std::vector<std::thread> m_threads;
};

void Uploads::keepReady(const std::vector<std::string>& pictures) {
    g_keptReady.clear();
    for (const std::string& name : pictures)
        if (Texture* texture = Texture::get(name); !texture->isEmpty()) g_keptReady.push_back(texture);
}

Uploads::Uploads(SDL_Renderer* renderer)
    : m_renderer(renderer), m_decoders(std::make_unique<PictureDecoders>()) {}

Uploads::~Uploads() {
    for (auto& [texture, upload] : m_uploads)
        texture->setBeingRead(false);
}

void Uploads::beginFrame(double msSpent) {
    m_frameStart = Clock::threadMs() - msSpent;
    m_msReadHere = 0;
    m_bytesMadeTextures = 0;
    if (++m_frame % kFramesBetweenDrops == 0) dropIdle();
}

void Uploads::endFrame() {
    for (auto& [texture, upload] : m_uploads)
        if (upload.decoding) makeStrips(upload, *texture);
    if (m_frame > 1) readSheetsAhead(); // Nothing delays the first frame.
}

const Uploads::Picture* Uploads::get(Texture* texture, bool mayWait) {
    Upload& upload = m_uploads[texture];
    upload.lastFrame = m_frame;
    if (upload.revision != texture->revision()) {
        if (texture->name().empty())
            copyCanvas(upload, *texture);
        else if (!upload.decoding)
            startReading(upload, *texture, true, mayWait);
        else
            makeStrips(upload, *texture);
    }
    if (upload.revision != texture->revision() || upload.picture.strips.empty()) return nullptr;
    if (upload.smooth != texture->isSmooth()) {
        upload.smooth = texture->isSmooth();
        for (const Strip& strip : upload.picture.strips)
            SDL_SetTextureScaleMode(strip.texture,
                                    upload.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return &upload.picture;
}

double Uploads::msIntoFrame() const {
    return Clock::threadMs() - m_frameStart;
}

SDL_Texture* Uploads::createTexture(int width, int height) {
    return SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
}

/// Sends only the rows that have changed since the last time.
void Uploads::copyCanvas(Upload& upload, const Texture& texture) {
    const Bitmap& canvas = texture.canvas();
    Picture& picture = upload.picture;
    const int since = picture.strips.empty() ? -1 : upload.revision;
    if (picture.strips.empty())
        if (SDL_Texture* made = createTexture(canvas.width, canvas.height))
            picture = {canvas.width, canvas.height, {{made, 0, canvas.height, 0, canvas.height}}};
    int first = 0, end = canvas.height;
    while (first < end && texture.rowRevision(first) <= since)
        ++first;
    while (end > first && texture.rowRevision(end - 1) <= since)
        --end;
    if (!picture.strips.empty() && first < end) {
        const SDL_Rect rows{0, first, canvas.width, end - first};
        SDL_UpdateTexture(picture.strips.front().texture, &rows,
                          &canvas.pixels[size_t{4} * first * canvas.width], 4 * canvas.width);
    }
    upload.revision = texture.revision();
}

void Uploads::startReading(Upload& upload, Texture& texture, bool drawnNow, bool mayWait) {
    auto decoding = std::make_shared<PictureDecoding>(files::fullPath(texture.name()));
    if (decoding->width == 0) return finishReading(upload, texture, true);
    upload.decoding = decoding;
    const size_t bytes = size_t{4} * decoding->width * decoding->height;
    const double estimate = m_msPerMegabyte * bytes / kMegabyte;
    if (m_patient || (drawnNow && m_msReadHere + estimate <= kFrameReadHereMs &&
                      (!mayWait || msIntoFrame() + estimate <= kFrameBusyMs))) {
        const auto start = std::chrono::steady_clock::now();
        decoding->decode(false);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        m_msReadHere += ms;
        if (bytes >= kMegabyte / 8) m_msPerMegabyte = (3 * m_msPerMegabyte + ms * kMegabyte / bytes) / 4;
        return makeStrips(upload, texture, true);
    }
    texture.setBeingRead(true);
    m_decoders->add(decoding, drawnNow); // and what draws it waits at least until the frame's end
}

/// As many of the picture's textures as have been read and the frame allows, or else all of them.
void Uploads::makeStrips(Upload& upload, Texture& texture, bool whole) {
    PictureDecoding& decoding = *upload.decoding;
    whole |= m_patient;
    if (whole) decoding.waitUntilFinished();
    const bool finished = decoding.finished.load(std::memory_order_acquire);
    const int rowsRead = decoding.rowsRead.load(std::memory_order_acquire);
    if (finished && decoding.damaged) return finishReading(upload, texture, true);

    const int width = decoding.width, height = decoding.height;
    const size_t rowBytes = size_t{4} * width;
    // The sheets that are read ahead hold many figures, each of many overlapping parts that one call draws
    // best; they are made whole in a frame of their own.
    const bool isSheet = std::ranges::count(g_keptReady, &texture) > 0;
    const int stripRows = isSheet ? height : static_cast<int>(std::max<size_t>(1, kStripBytes / rowBytes));
    Picture& picture = upload.picture;
    picture.width = width;
    picture.height = height;
    for (int first = 0; (first = picture.strips.empty() ? 0 : picture.strips.back().endShown) < height;) {
        int end = std::min(height, first + stripRows);
        if (end < height) {
            if (end + 1 > rowsRead) return;
            end = cutRow(decoding.pixels.get(), width, first + stripRows / 2, end);
        }
        const int top = std::max(0, first - 1), bottom = std::min(height, end + 1);
        const size_t bytes = rowBytes * (bottom - top);
        if (bottom > rowsRead) return;
        if (!whole && m_bytesMadeTextures > 0 &&
            (m_bytesMadeTextures + bytes > kFrameTextureBytes ||
             msIntoFrame() + kTextureMsPerMegabyte * bytes / kMegabyte > kFrameBusyMs))
            return;
        m_bytesMadeTextures += bytes;
        SDL_Texture* made = createTexture(width, bottom - top);
        if (!made) return finishReading(upload, texture, true);
        SDL_UpdateTexture(made, nullptr, &decoding.pixels[rowBytes * top], static_cast<int>(rowBytes));
        if (!upload.smooth) SDL_SetTextureScaleMode(made, SDL_ScaleModeNearest);
        picture.strips.push_back({made, top, bottom - top, first, end});
    }
    finishReading(upload, texture, false);
}

void Uploads::finishReading(Upload& upload, Texture& texture, bool damaged) {
    if (damaged) {
        release(upload.picture);
        if (texture.isEmpty()) {
            reportMissing("picture", texture.name() + " (it is damaged)");
        } else {
            reportMissing("picture", texture.name() + " (it is damaged; a placeholder stands in)");
            upload.picture = placeholder();
        }
    }
    if (upload.decoding) upload.decoding->abandoned = true;
    upload.decoding.reset();
    upload.revision = texture.revision();
    texture.setBeingRead(false);
}

/// Stretched over the whole of a picture that cannot be read, or over each of its parts.
Uploads::Picture Uploads::placeholder() {
    constexpr int kSide = 2;
    constexpr uint8_t kNeutral[4] = {206, 200, 190, 255};
    SDL_Texture* made = createTexture(kSide, kSide);
    if (!made) return {};
    uint8_t pixels[4 * kSide * kSide];
    for (int at = 0; at < kSide * kSide; ++at)
        std::copy_n(kNeutral, 4, &pixels[4 * at]);
    SDL_UpdateTexture(made, nullptr, pixels, 4 * kSide);
    return {kSide, kSide, {{made, 0, kSide, 0, kSide}}};
}

/// One sheet at a time, so that what is drawn comes first.
void Uploads::readSheetsAhead() {
    Texture* next = nullptr;
    for (Texture* texture : g_keptReady) {
        const Upload& upload = m_uploads[texture];
        if (upload.decoding) return;
        if (!next && upload.revision != texture->revision()) next = texture;
    }
    if (next) startReading(m_uploads[next], *next, false);
}

void Uploads::readAhead(const std::vector<Texture*>& pictures) {
    for (Texture* picture : pictures) {
        Upload& upload = m_uploads[picture];
        upload.lastFrame = m_frame;
        if (upload.revision != picture->revision() && !upload.decoding) startReading(upload, *picture, false);
    }
}

void Uploads::release(Picture& picture) {
    for (const Strip& strip : picture.strips)
        SDL_DestroyTexture(strip.texture);
    picture = {};
}

void Uploads::dropIdle() {
    std::vector<Texture*> idle;
    for (const auto& [texture, upload] : m_uploads)
        if (m_frame - upload.lastFrame > kIdleFrames && !upload.decoding &&
            std::ranges::count(g_keptReady, texture) == 0)
            idle.push_back(texture);
    std::ranges::sort(idle, std::greater{},
                      [this](Texture* texture) { return m_uploads[texture].lastFrame; });

    size_t bytes = 0;
    for (Texture* texture : idle) {
        Picture& picture = m_uploads[texture].picture;
        if (picture.strips.empty()) continue;
        bytes += size_t{4} * picture.width * picture.height;
        if (bytes <= kIdleBytesKept) continue;
        release(picture);
        m_uploads.erase(texture);
    }
}
