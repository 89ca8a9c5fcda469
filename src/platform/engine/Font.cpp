#include "platform/engine/Font.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Manifest.h"
#include "platform/engine/Surface.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <map>
#include <span>
#include <unordered_map>
#include <utility>

namespace {

constexpr int kMeasuringSize = 1000;
constexpr int kPageSide = 1024;
constexpr size_t kMostPages = 6;
constexpr int kPadding = 2;
/// The system's fonts, which say what is wrong when the game's own cannot be read.
constexpr const char* kFallbackFonts[] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                                          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

/// A rectangle of pixels, from the top left.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

Area inkedArea(const Bitmap& bitmap) {
    int left = bitmap.width, top = bitmap.height, right = -1, bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.pixels[size_t{4} * (y * bitmap.width + x) + 3] == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? Area{} : Area{left, top, right - left + 1, bottom - top + 1};
}

/// The area with a clear border, which smooth sampling reads.
Bitmap cutWithBorder(const Bitmap& bitmap, const Area& area) {
    Bitmap cut{area.width + 2 * kPadding, area.height + 2 * kPadding, {}};
    cut.pixels.resize(size_t{4} * cut.width * cut.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&bitmap.pixels[size_t{4} * ((area.y + y) * bitmap.width + area.x)],
                    size_t{4} * area.width, &cut.pixels[size_t{4} * ((y + kPadding) * cut.width + kPadding)]);
    return cut;
}

constexpr SDL_Color kWhite{255, 255, 255, 255};

/// A glyph drawn in white as a bitmap: premultiplied, each of its channels is its alpha.
Bitmap whiteGlyph(SDL_Surface* surface) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return toBitmap(surface);
    Bitmap bitmap{surface->w, surface->h, std::vector<uint8_t>(size_t{4} * surface->w * surface->h)};
    uint8_t* to = bitmap.pixels.data();
    for (int y = 0; y < surface->h; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                             static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x, to += 4)
            std::fill_n(to, 4, static_cast<uint8_t>(from[x] >> 24));
    }
    return bitmap;
}

/// The font file, mapped into memory, from which every face reads its outlines without a call to the system.
class FontFile {
public:
    FontFile() = default;
    explicit FontFile(const std::string& path) {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return;
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && status.st_size > 0 && status.st_size <= INT_MAX) {
            void* bytes = ::mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
            if (bytes != MAP_FAILED) m_bytes = {static_cast<const std::byte*>(bytes), size_t(status.st_size)};
        }
        ::close(descriptor);
    }
    FontFile(const FontFile&) = delete;
    FontFile& operator=(FontFile&& other) noexcept {
        std::swap(m_bytes, other.m_bytes);
        return *this;
    }
    ~FontFile() {
        if (!m_bytes.empty()) ::munmap(const_cast<std::byte*>(m_bytes.data()), m_bytes.size());
    }

    /// A face of the collection, or null.
    TTF_Font* open(long index, int pixels) const {
        if (m_bytes.empty()) return nullptr;
        const auto reader = [this] {
            return SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size()));
        };
        constexpr int kFreeReader = 1;
        if (TTF_Font* font = TTF_OpenFontIndexRW(reader(), kFreeReader, pixels, index)) return font;
        return TTF_OpenFontRW(reader(), kFreeReader, pixels);
    }

private:
    std::span<const std::byte> m_bytes;
};

/// A face at one size and outline. Changing either throws away the face's own cache of glyphs.
class Face {
public:
    Face() = default;
    explicit Face(TTF_Font* font, int pixels) : m_font(font), m_pixels(pixels) {
        if (m_font) TTF_SetFontHinting(m_font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(Face&& other) noexcept {
        std::swap(m_font, other.m_font);
        std::swap(m_pixels, other.m_pixels);
        return *this;
    }
    ~Face() {
        if (m_font) TTF_CloseFont(m_font);
    }

    /// Null when no font could be read.
    TTF_Font* at(int pixels, int outline) {
        if (!m_font) return nullptr;
        if (std::exchange(m_pixels, pixels) != pixels) TTF_SetFontSize(m_font, pixels);
        if (TTF_GetFontOutline(m_font) != outline) TTF_SetFontOutline(m_font, outline);
        return m_font;
    }

private:
    TTF_Font* m_font = nullptr;
    int m_pixels = 0;
};

class Typeface {
public:
    std::string file = "fonts/KaiGenGothicKR-Bold.ttf";
    Font::Script script = Font::Script::Korean;
    int density = 2;
    int generation = 0;

    void reopen() {
        m_plain = {}, m_outlined = {};
        m_file = {};
        m_tried = false;
        m_advances.clear();
        forgetGlyphs();
    }

    float advance(char32_t character) {
        const auto [entry, isNew] = m_advances.try_emplace(character, 0.5f);
        int step = 0;
        if (!isNew) return entry->second;
        opened();
        if (TTF_Font* font = m_plain.at(kMeasuringSize, 0);
            font && TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &step) == 0)
            entry->second = static_cast<float>(step) / kMeasuringSize;
        return entry->second;
    }

    Font::Glyph glyph(char32_t character, float fontSize, float outline) {
        const int pixels = static_cast<int>(std::lround(fontSize * static_cast<float>(density)));
        const int outlinePixels = static_cast<int>(std::lround(outline * static_cast<float>(density)));
        const std::tuple key{character, pixels, outlinePixels};
        if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;
        const Font::Glyph made = rasterise(character, pixels, outlinePixels);
        return m_glyphs[key] = made;
    }

private:
    /// Plain and outlined glyphs each have a face of their own, so that neither makes the other change its
    /// size and outline over and over. (A face of this font holds a few megabytes.)
    void opened() {
        if (std::exchange(m_tried, true)) return;
        if (!TTF_WasInit()) TTF_Init();
        const std::string path = files::fullPath(file);
        if (!files::isKnownDamaged(path)) m_file = FontFile(path);
        // The scripts are in the order of the collection's faces; a plain font has only the first.
        TTF_Font* first = m_file.open(static_cast<long>(script), kMeasuringSize);
        if (!first) {
            reportMissing("font", file);
            m_file = {};
            for (const char* fallback : kFallbackFonts)
                if (!first && (first = TTF_OpenFont(fallback, kMeasuringSize))) m_fallback = fallback;
        }
        TTF_Font* second = !first               ? nullptr
                           : m_fallback.empty() ? m_file.open(static_cast<long>(script), kMeasuringSize)
                                                : TTF_OpenFont(m_fallback.c_str(), kMeasuringSize);
        m_plain = Face(first, kMeasuringSize);
        m_outlined = Face(second, kMeasuringSize);
    }

    Font::Glyph rasterise(char32_t character, int pixels, int outline) {
        opened();
        TTF_Font* plain = pixels > 0 ? m_plain.at(pixels, 0) : nullptr;
        if (!plain) return {};
        int left = 0, top = 0;
        TTF_GlyphMetrics32(plain, character, &left, nullptr, nullptr, &top, nullptr);
        // The rendered picture starts at the pen and the ascent, or further out if the glyph reaches there.
        const Vec2 pen{std::max(0, -left) + outline, std::max(TTF_FontAscent(plain), top) + outline};
        TTF_Font* drawing = outline > 0 ? m_outlined.at(pixels, outline) : plain;
        const Bitmap whole = whiteGlyph(Surface(TTF_RenderGlyph32_Blended(drawing, character, kWhite)).get());
        const Area ink = inkedArea(whole);
        if (ink.width == 0 || std::max(ink.width, ink.height) > kPageSide / 2) return {};

        const Bitmap cut = cutWithBorder(whole, ink);
        const Area place = reserve(cut.width, cut.height);
        m_pages[m_page]->paste(cut, place.x, place.y);
        const Size size{ink.width + 2, ink.height + 2};
        const Vec2 corner{static_cast<float>(ink.x - 1) - pen.x,
                          pen.y - static_cast<float>(ink.y + ink.height + 1)};
        const float toPoints = 1 / static_cast<float>(density);
        return {m_pages[m_page].get(),
                {{place.x + kPadding - 1, place.y + kPadding - 1}, size},
                {corner * toPoints, size * toPoints}};
    }

    /// Fills the pages row by row, and starts over when they are all full.
    Area reserve(int width, int height) {
        if (m_row.x + width > kPageSide) m_row = {0, m_row.y + m_row.height, 0, 0};
        if (m_row.y + height > kPageSide) {
            m_row = {};
            if (++m_page == kMostPages) forgetGlyphs();
        }
        if (m_page == m_pages.size()) m_pages.push_back(std::make_unique<Texture>(kPageSide, kPageSide));
        const Area place{m_row.x, m_row.y, width, height};
        m_row.x += width;
        m_row.height = std::max(m_row.height, height);
        return place;
    }

    void forgetGlyphs() {
        m_glyphs.clear();
        m_page = 0;
        m_row = {};
        ++generation;
    }

    FontFile m_file;
    std::string m_fallback;   // the system's font that stands in, if one does
    Face m_plain, m_outlined; // the plain one measures too
    bool m_tried = false;
    std::unordered_map<char32_t, float> m_advances;
    std::map<std::tuple<char32_t, int, int>, Font::Glyph> m_glyphs;
    std::vector<std::unique_ptr<Texture>> m_pages;
    size_t m_page = 0;
    Area m_row;
};

Typeface& typeface() {
    static auto* instance = new Typeface;
    return *instance;
}

template <class T>
void change(T& setting, const T& value) {
    if (std::exchange(setting, value) != value) typeface().reopen();
}

} // namespace

void Font::setScript(Script script) {
    change(typeface().script, script);
}

void Font::setDensity(int density) {
    change(typeface().density, density);
}

float Font::advance(char32_t character) {
    return typeface().advance(character);
}

Font::Glyph Font::glyph(char32_t character, float fontSize, float outline) {
    return typeface().glyph(character, fontSize, outline);
}

int Font::generation() {
    return typeface().generation;
}
