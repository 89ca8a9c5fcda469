/*
 * Lays text out on demand, shrinks it until it fits, and draws it as one textured quad for each
 * glyph that is not blank. Setters that affect the layout or the outline call invalidate(), which
 * drops the layout and marks the quads as stale. Size queries then rebuild the layout through
 * layout(), and draw() rebuilds the quads as well. Text colour and boldness are applied while
 * drawing and need no rebuild.
 */
#include "platform/engine/Label.h"

#include "platform/engine/Font.h"
#include "platform/engine/Renderer.h"

namespace {

constexpr float kSmallestFontSize = 9;
constexpr float kBaselineBelowMiddle = 0.37f; // of the font size
// In the label's points, whatever the font size: bold text is the same letters drawn a second
// time, this far to the right.
constexpr float kBoldOffset = 0.4f;

template <class Alignment>
float shareOfSlack(Alignment alignment) {
    // Depends on the order of the enumerators: Left and Top give 0, Center 0.5, Right and Bottom
    // 1. Reordering either enum would move text.
    return static_cast<float>(alignment) / 2;
}

} // namespace

Label::Label(std::string text, float fontSize) : m_text(std::move(text)), m_fontSize(fontSize) {
    setAnchorPoint(Anchor::Center);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void Label::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    invalidate();
}

void Label::setFontSize(float size) {
    m_fontSize = size;
    invalidate();
}

void Label::enableOutline(Color color, float width) {
    m_outlineColor = color;
    m_outline = width;
    invalidate();
}

void Label::setDimensions(float width, float height) {
    m_box = {width, height};
    invalidate();
}

void Label::setMaxWidth(float width) {
    m_maxWidth = width;
    invalidate();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    m_horizontal = horizontal;
    m_vertical = vertical;
    invalidate();
}

void Label::setLineSpacing(float spacing) {
    m_lineSpacing = spacing;
    invalidate();
}

void Label::invalidate() {
    m_layout.reset();
    m_quadsGeneration = -1;
}

bool Label::fits(const TextLayout& text) const {
    // Without a box only the maximum width counts, and 0 means no limit. A box without a height
    // grows with its text, so anything fits. A full box wants no word split and the height kept,
    // but lets a single line be higher than the box.
    if (m_box.width <= 0) return m_maxWidth <= 0 || text.size.width <= m_maxWidth;
    if (m_box.height <= 0) return true;
    return !text.brokeInsideWord && (text.lines.size() <= 1 || text.size.height <= m_box.height);
}

const TextLayout& Label::layout() const {
    // Goes down a point at a time and takes the first size that fits, or the first that is not
    // above the smallest, even if the text still overflows. From 10.5 it tries 10.5, 9.5 and 8.5,
    // and keeps 8.5 at the latest.
    for (float size = m_fontSize; !m_layout; --size) {
        // The gaps between lines give way faster than the letters do.
        const float share = size / m_fontSize;
        // Going from 20 to 16 the share is 0.8, so a spacing of 10 falls to 5.12.
        TextLayout text = layOutText(m_text, size, m_box.width, m_lineSpacing * share * share * share);
        if (fits(text) || size <= kSmallestFontSize) m_layout = std::move(text);
    }
    return *m_layout;
}

Size Label::getContentSize() const {
    // A full box is known without laying out any text.
    if (m_box.width > 0 && m_box.height > 0) return m_box;
    const Size measured = layout().size;
    return {m_box.width > 0 ? m_box.width : measured.width, measured.height};
}

int Label::getLineCount() const {
    return static_cast<int>(layout().lines.size());
}

float Label::getDisplayedFontSize() const {
    return layout().fontSize;
}

Rect Label::getTextBox() const {
    const TextLayout& text = layout();
    const Size size = getContentSize();
    // With y pointing up, a text 40 high in a box 100 high has its top at 100, 70 or 40 for Top,
    // Center and Bottom.
    const float top = size.height - (size.height - text.size.height) * shareOfSlack(m_vertical);
    return {(size.width - text.size.width) * shareOfSlack(m_horizontal), top - text.size.height,
            text.size.width, text.size.height};
}

std::vector<Label::Quad> Label::buildQuads(float outline) const {
    const TextLayout& text = layout();
    const Size size = getContentSize();
    float top = size.height - (size.height - text.size.height) * shareOfSlack(m_vertical);
    std::vector<Quad> quads;
    for (const TextLayout::Line& line : text.lines) {
        // Each line is aligned by its own width, so short lines are centred one by one.
        Vec2 pen{(size.width - line.width) * shareOfSlack(m_horizontal),
                 top - text.lineHeight / 2 - text.fontSize * kBaselineBelowMiddle};
        for (const char32_t character : line.text) {
            const Font::Glyph glyph = Font::glyph(character, text.fontSize, outline);
            if (glyph.page)
                quads.push_back({glyph.page, glyph.source, {pen + glyph.box.origin(), glyph.box.size()}});
            // Blanks have no quad but still move the pen.
            pen.x += Font::advance(character) * text.fontSize;
        }
        top -= text.lineHeight + text.lineSpacing;
    }
    return quads;
}

void Label::draw(Renderer& renderer, const Affine& toWorld, Color tint) {
    // A label outside the clip stops before asking for glyphs; its quads stay stale until it comes
    // into view.
    if (!toWorld.apply(Rect{{}, getContentSize()}).intersects(renderer.clip())) return;
    if (m_quadsGeneration != Font::generation()) {
        // Noted before the glyphs are asked for: if that raises the generation, the next draw()
        // sees the difference and builds again.
        m_quadsGeneration = Font::generation();
        m_outlines = m_outline > 0 ? buildQuads(m_outline) : std::vector<Quad>{};
        m_letters = buildQuads(0);
    }
    const auto drawAll = [&](const std::vector<Quad>& quads, const Affine& transform, Color color) {
        for (const Quad& quad : quads)
            renderer.drawQuad(quad.texture, quad.source, quad.target, transform, color * tint);
    };
    drawAll(m_outlines, toWorld, m_outlineColor);
    drawAll(m_letters, toWorld, m_textColor);
    // The shift is applied before toWorld, so it scales and turns with the label.
    if (m_bold) drawAll(m_letters, toWorld * Affine{.tx = kBoldOffset}, m_textColor);
}
