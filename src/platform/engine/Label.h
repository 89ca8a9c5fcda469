#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/TextLayout.h"

class Texture;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// UTF-8 text in the game's one font: create<Label>("Hello", 24). White unless told otherwise.
class Label : public Node {
public:
    Label(std::string text, float fontSize);

    const std::string& getString() const { return m_text; }
    void setString(const std::string& text);
    float getFontSize() const { return m_fontSize; }
    void setFontSize(float size);

    /// The letters' colour; the node's colour multiplies letters and outline alike.
    void setTextColor(Color color) { m_textColor = color; }
    /// A width of 0 takes the outline away.
    void enableOutline(Color color, float width);
    void enableBold() { m_bold = true; }

    /// Makes the label a box in which the text wraps. With a height of 0 the box is as high as the text;
    /// otherwise the text shrinks as far as it must to fit.
    void setDimensions(float width, float height);
    /// For a label without a box: the text shrinks as far as it must to stay within this width.
    void setMaxWidth(float width);
    /// Left and top at first.
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    /// Points added between lines.
    void setLineSpacing(float spacing);

    /// The box, or without one the measured text.
    Size getContentSize() const override;
    int getLineCount() const;
    /// The font size after shrinking.
    float getDisplayedFontSize() const;
    /// Where the laid-out lines stand within the box, in the label's own points.
    Rect getTextBox() const;

protected:
    void draw(Renderer& renderer, const Affine& toWorld, Color tint) override;

private:
    struct Quad {
        Texture* texture;
        Rect source;
        Rect target;
    };

    void invalidate();
    const TextLayout& layout() const;
    bool fits(const TextLayout& layout) const;
    std::vector<Quad> buildQuads(float outline) const;

    std::string m_text;
    float m_fontSize;
    Color m_textColor;
    Color m_outlineColor;
    float m_outline = 0;
    bool m_bold = false;
    Size m_box;
    float m_maxWidth = 0;
    float m_lineSpacing = 0;
    HAlign m_horizontal = HAlign::Left;
    VAlign m_vertical = VAlign::Top;

    mutable std::optional<TextLayout> m_layout;
    std::vector<Quad> m_letters;
    std::vector<Quad> m_outlines;
    int m_quadsGeneration = -1; // of the font's glyphs that the quads point into
};
