#include "platform/engine/Font.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Manifest.h"
#include "platform/engine/Surface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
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

class Typeface {
public:
    std::string file = "fonts/KaiGenGothicKR-Bold.ttf";
    Font::Script script = Font::Script::Korean;
    int density = 2;
    int generation = 0;

    void reopen() {
        if (m_font) TTF_CloseFont(m_font);
        m_font = nullptr;
        m_tried = false;
        m_advances.clear();
        forgetGlyphs();
    }

    float advance(char32_t character) {
        const auto [entry, isNew] = m_advances.try_emplace(character, 0.5f);
        int step = 0;
        if (isNew && use(kMeasuringSize, 0) &&
            TTF_GlyphMetrics32(m_font, character, nullptr, nullptr, nullptr, nullptr, &step) == 0)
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
    bool use(int pixels, int outline) {
        if (!std::exchange(m_tried, true)) open();
        if (!m_font) return false;
        if (std::exchange(m_pixels, pixels) != pixels) TTF_SetFontSize(m_font, pixels);
        if (TTF_GetFontOutline(m_font) != outline) TTF_SetFontOutline(m_font, outline);
        return true;
    }

    void open() {
        if (!TTF_WasInit()) TTF_Init();
        const std::string path = files::fullPath(file);
        m_pixels = kMeasuringSize;
        if (!files::isKnownDamaged(path)) {
            // The scripts are in the order of the collection's faces; a plain font has only the first.
            m_font = TTF_OpenFontIndex(path.c_str(), m_pixels, static_cast<long>(script));
            if (!m_font) m_font = TTF_OpenFont(path.c_str(), m_pixels);
        }
        if (!m_font) {
            reportMissing("font", file);
            for (const char* fallback : kFallbackFonts)
                if (!m_font) m_font = TTF_OpenFont(fallback, m_pixels);
            if (!m_font) return;
        }
        TTF_SetFontHinting(m_font, TTF_HINTING_NONE);
    }

    Font::Glyph rasterise(char32_t character, int pixels, int outline) {
        if (pixels <= 0 || !use(pixels, 0)) return {};
        int left = 0, top = 0;
        TTF_GlyphMetrics32(m_font, character, &left, nullptr, nullptr, &top, nullptr);
        // The rendered picture starts at the pen and the ascent, or further out if the glyph reaches there.
        const Vec2 pen{std::max(0, -left) + outline, std::max(TTF_FontAscent(m_font), top) + outline};
        use(pixels, outline);
        const Bitmap whole =
            toBitmap(Surface(TTF_RenderGlyph32_Blended(m_font, character, {255, 255, 255, 255})).get());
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

    TTF_Font* m_font = nullptr;
    bool m_tried = false;
    int m_pixels = 0;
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
