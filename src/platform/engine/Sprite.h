#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"

/// A picture, or a part of one: create<Sprite>("shadow.png").
class Sprite : public Node {
public:
    /// Shows nothing and has no size.
    Sprite();
    explicit Sprite(const std::string& picture);
    /// `part` is in points from the picture's top left.
    Sprite(const std::string& picture, const Rect& part);
    Sprite(Texture* texture, const Rect& part);

    /// Shows the whole of another picture and takes its size.
    void setTexture(const std::string& picture);
    Texture* getTexture() const { return m_texture; }
    /// Shows a part of the picture and takes its size.
    void setTextureRect(const Rect& part);

    /// Mirrors the picture in place; the children stay as they are.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld, Color tint) override;

private:
    Texture* m_texture = nullptr;
    Rect m_part;
    BlendFunc m_blend;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

/// A picture stretched to the content size with its corners left as they are. A third of the picture's
/// shorter side counts as corner.
class NineSlice : public Node {
public:
    NineSlice(const std::string& picture, Size size);

protected:
    void draw(Renderer& renderer, const Affine& toWorld, Color tint) override;

private:
    Texture* m_texture;
};

/// Stretches a texture over `box`; its corners, `corner` points wide, are drawn `boxCorner` points wide.
void drawNineSlice(Renderer& renderer, Texture* texture, float corner, const Rect& box, float boxCorner,
                   const Affine& toWorld, Color tint);

/// A bar that shows a share of its picture; it keeps the picture's full size.
class ProgressTimer : public Node {
public:
    enum class From { Left, Right, Bottom, Top };

    /// Starts empty.
    explicit ProgressTimer(const std::string& picture, From from = From::Left);

    /// Kept within 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld, Color tint) override;

private:
    Texture* m_texture;
    From m_from;
    float m_percentage = 0;
};
