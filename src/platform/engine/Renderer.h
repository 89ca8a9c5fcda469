#pragma once

#include "platform/engine/Geometry.h"

#include <vector>

class Texture;

enum class BlendFactor {
    Zero,
    One,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
    OneMinusSrcColor
};

/// result = source * `source` + destination * `destination`, where the source has premultiplied alpha.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const BlendFunc&) const = default;
};

/// Collects what the nodes draw in one frame into batches for the display.
class Renderer {
public:
    struct Vertex {
        Vec2 position; // screen points
        Color color;   // premultiplied
        Vec2 uv;
    };

    /// A run of quads, four vertices each, that one draw call can show.
    struct Batch {
        Texture* texture; // null for plain colour
        BlendFunc blend;
        Rect clip;
        int firstVertex;
        int vertexCount;
    };

    void begin(Size screen);

    /// Draws the part `source` of a texture (in points, from its top left) over the node's rectangle
    /// `target`.
    void drawQuad(Texture* texture, const Rect& source, const Rect& target, const Affine& toWorld, Color tint,
                  BlendFunc blend = {});
    void fillRect(const Rect& target, const Affine& toWorld, Color color);
    void drawLine(Vec2 from, Vec2 to, const Affine& toWorld, Color color, float width = 1);

    /// Narrows the clipped area to a screen rectangle, until the matching `popClip`.
    void pushClip(const Rect& worldRect);
    void popClip() { m_clips.pop_back(); }
    const Rect& clip() const { return m_clips.back(); }

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<Batch>& batches() const { return m_batches; }

private:
    void addQuad(Texture* texture, const Rect& uv, const Rect& target, const Affine& toWorld, Color tint,
                 BlendFunc blend);

    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
    std::vector<Rect> m_clips;
};
