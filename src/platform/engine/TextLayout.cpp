/*
 * Turns UTF-8 text into measured lines. The text is decoded to code points first, so that no break
 * falls inside a character's bytes. It is then split at line feeds, and each paragraph is cut
 * greedily into lines that fit the wrap width. Each line also widens the layout as it is added;
 * the height follows at the end from their number.
 */
#include "platform/engine/TextLayout.h"

#include "platform/engine/Font.h"

#include <algorithm>
#include <bit>

namespace {

constexpr float kLineHeight = 1.18f; // of the font size

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー～…）」』】〉》”’ぁぃぅぇぉっゃゅょァィゥェォッャュョ々,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（「『【〈《“‘(";

/// Chinese and Japanese, which are written without blanks. Korean has them, and breaks like English.
bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ') return false;
    if (before == U' ') return true;
    // A hyphen holds on to a digit after it, so that "-5" and "3-4" stay in one piece.
    if (before == U'-') return after < U'0' || after > U'9';
    return (isIdeographic(before) || isIdeographic(after)) && kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}

void addLine(TextLayout& layout, std::u32string_view text) {
    float width = 0;
    for (const char32_t c : text)
        width += Font::advance(c) * layout.fontSize;
    layout.lines.push_back({std::u32string(text), width});
    layout.size.width = std::max(layout.size.width, width);
}

/// How much of the text goes on the first line.
size_t firstLineLength(TextLayout& layout, std::u32string_view text, float wrapWidth) {
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += Font::advance(text[i]) * layout.fontSize;
        // Blanks may hang over the edge, as the caller trims them. The first character is taken
        // however wide it is, or the caller's loop would never advance. With characters 10 wide
        // and a width of 50, "aaa bbbb" overflows at index 5 and is cut at 4.
        if (width <= wrapWidth || text[i] == U' ' || i == 0) continue;
        if (lastBreak == 0) layout.brokeInsideWord = true;
        return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

void addParagraph(TextLayout& layout, std::u32string_view text, float wrapWidth) {
    if (wrapWidth <= 0) return addLine(layout, text);
    // Runs once even for an empty paragraph, which thus keeps its line.
    do {
        const std::u32string_view line = text.substr(0, firstLineLength(layout, text, wrapWidth));
        // Trailing blanks do not count towards the width; for a line of blanks alone, npos + 1 is
        // 0 and leaves it empty.
        addLine(layout, line.substr(0, line.find_last_not_of(U' ') + 1));
        text.remove_prefix(line.size());
    } while (!text.empty());
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i++]);
        const int ones = std::countl_one(lead);
        if (ones == 1 || ones > 4) continue;
        char32_t c = lead & (0x7F >> ones);
        int missing = std::max(0, ones - 1);
        // A byte that does not continue the character is left for the next round, so a character
        // cut short does not swallow its successor.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            c = c << 6 | (text[i++] & 0x3F);
        if (missing == 0 && c <= 0x10FFFF) decoded += c;
    }
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr uint8_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t c : text) {
        const int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        encoded += static_cast<char>(kLeads[following] | c >> 6 * following);
        for (int i = following - 1; i >= 0; --i)
            encoded += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return encoded;
}

TextLayout layOutText(std::string_view text, float fontSize, float wrapWidth, float lineSpacing) {
    TextLayout layout{.fontSize = fontSize, .lineHeight = fontSize * kLineHeight, .lineSpacing = lineSpacing};
    const std::u32string characters = decodeUtf8(text);
    if (characters.empty()) return layout;
    // With `<=`, a line feed at the very end still opens an empty last line: "a\n" makes two.
    for (size_t start = 0; start <= characters.size();) {
        const size_t end = std::min(characters.find(U'\n', start), characters.size());
        addParagraph(layout, std::u32string_view(characters).substr(start, end - start), wrapWidth);
        start = end + 1;
    }
    // Spacing lies only between lines: two of 11.8 with a spacing of 2 make 25.6.
    layout.size.height =
        static_cast<float>(layout.lines.size()) * (layout.lineHeight + lineSpacing) - lineSpacing;
    return layout;
}
