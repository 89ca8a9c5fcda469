/*
 * Turns rectangles and lines into quads in screen points and gathers them, in drawing order, into
 * batches that share texture, blend and clip. A frame starts with begin, which lays the screen at
 * the bottom of the clip stack. Branches drawn whole are remembered as ranges of batches, so that
 * dropUnready can take them out once drawing is over.
 */
#include "platform/engine/Renderer.h"

#include "platform/engine/Node.h"
#include "platform/engine/Texture.h"

#include <utility>

void Renderer::begin(Size screen) {
    m_vertices.clear();
    m_batches.clear();
    m_clips.assign(1, Rect{{}, screen});
    m_wholes.clear();
    m_wholeDepth = 0;
    m_ahead.clear();
}

void Renderer::beginWhole(Node& node) {
    // Keeps the branch from sharing a batch with what was drawn before it, which would vanish
    // along with it.
    m_batchEnds = true;
    if (m_wholeDepth++ == 0) m_wholes.push_back({&node, m_batches.size(), m_batches.size()});
}

void Renderer::endWhole() {
    m_batchEnds = true;
    if (--m_wholeDepth == 0) m_wholes.back().endBatch = m_batches.size();
}

void Renderer::drop(const std::vector<bool>& dropped) {
    // The vertices stay where they are, so the firstVertex of the kept batches still holds. The
    // ranges in m_wholes would not, hence they are cleared.
    size_t kept = 0;
    for (size_t batch = 0; batch < m_batches.size(); ++batch)
        if (!dropped[batch]) m_batches[kept++] = m_batches[batch];
    m_batches.resize(kept);
    m_wholes.clear();
}

// Lives here because the template in the header sees Node only as a forward declaration.
void Renderer::shown(Node& node) {
    node.shownWhole();
}

void Renderer::drawQuad(Texture* texture, const Rect& source, const Rect& target, const Affine& toWorld,
                        Color tint, BlendFunc blend) {
    if (!texture || texture->isEmpty()) return;
    const Size size = texture->size();
    const Rect uv{source.x / size.width, source.y / size.height, source.width / size.width,
                  source.height / size.height};
    addQuad(texture, uv, target, toWorld, tint, blend);
}

void Renderer::fillRect(const Rect& target, const Affine& toWorld, Color color) {
    addQuad(nullptr, {}, target, toWorld, color, {});
}

void Renderer::drawLine(Vec2 from, Vec2 to, const Affine& toWorld, Color color, float width) {
    const Vec2 start = toWorld.apply(from);
    const Vec2 span = toWorld.apply(to) - start;
    if (span.length() == 0) return;
    // The ends are already in screen points, so the transform merely turns and moves the quad, and
    // `width` is not scaled.
    const Vec2 along = span / span.length();
    fillRect({0, -width / 2, span.length(), width}, {along.x, along.y, -along.y, along.x, start.x, start.y},
             color);
}

void Renderer::pushClip(const Rect& worldRect) {
    m_clips.push_back(clip().intersection(worldRect));
}

void Renderer::addQuad(Texture* texture, const Rect& uv, const Rect& target, const Affine& toWorld,
                       Color tint, BlendFunc blend) {
    const Rect& area = clip();
    if (tint.a == 0 || area.width <= 0 || area.height <= 0 || !toWorld.apply(target).intersects(area)) return;

    // Comparing with the last batch alone keeps the drawing order, on which blending depends.
    const Batch* last = m_batches.empty() || std::exchange(m_batchEnds, false) ? nullptr : &m_batches.back();
    if (!last || last->texture != texture || last->blend != blend || last->clip != area)
        m_batches.push_back({texture, blend, area, static_cast<int>(m_vertices.size()), 0});
    m_batches.back().vertexCount += 4;

    const Color color = tint.a == 255 ? tint : tint * Color{tint.a, tint.a, tint.a};
    // Texture rows count from the top while y grows upwards, so the lower corners take uv.maxY().
    m_vertices.push_back({toWorld.apply(Vec2{target.x, target.y}), color, {uv.x, uv.maxY()}});
    m_vertices.push_back({toWorld.apply(Vec2{target.maxX(), target.y}), color, {uv.maxX(), uv.maxY()}});
    m_vertices.push_back({toWorld.apply(Vec2{target.maxX(), target.maxY()}), color, {uv.maxX(), uv.y}});
    m_vertices.push_back({toWorld.apply(Vec2{target.x, target.maxY()}), color, {uv.x, uv.y}});
}
