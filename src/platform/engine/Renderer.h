#pragma once

#include "platform/engine/Geometry.h"

#include <vector>

class Node;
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

    /// What a node draws between these two shows whole or not at all; see `Node::setDrawnWhole`. One inside
    /// another counts as part of it.
    void beginWhole(Node& node);
    void endWhole();
    /// Leaves out of the frame each branch drawn whole that has a picture for which `isPending` holds, and
    /// tells the others' nodes that they have shown.
    template <class Pending>
    void dropUnready(Pending isPending);

    /// Pictures that what is drawn may soon need; see `Node::setPicturesAhead`.
    void readAhead(const std::vector<Texture*>& pictures) {
        m_ahead.insert(m_ahead.end(), pictures.begin(), pictures.end());
    }
    const std::vector<Texture*>& picturesAhead() const { return m_ahead; }

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<Batch>& batches() const { return m_batches; }

private:
    struct Whole {
        Node* node;
        size_t firstBatch;
        size_t endBatch;
    };

    void addQuad(Texture* texture, const Rect& uv, const Rect& target, const Affine& toWorld, Color tint,
                 BlendFunc blend);

    void drop(const std::vector<bool>& dropped);
    void shown(Node& node);

    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
    std::vector<Rect> m_clips;
    std::vector<Whole> m_wholes;
    std::vector<Texture*> m_ahead;
    int m_wholeDepth = 0;
    bool m_batchEnds = false; // the next quad starts a batch of its own
};

template <class Pending>
void Renderer::dropUnready(Pending isPending) {
    if (m_wholes.empty()) return;
    std::vector<bool> dropped(m_batches.size(), false);
    for (const Whole& whole : m_wholes) {
        bool ready = true;
        for (size_t batch = whole.firstBatch; batch < whole.endBatch; ++batch)
            if (m_batches[batch].texture && isPending(m_batches[batch].texture)) ready = false;
        if (ready) {
            shown(*whole.node);
            continue;
        }
        for (size_t batch = whole.firstBatch; batch < whole.endBatch; ++batch)
            dropped[batch] = true;
    }
    drop(dropped);
}
