/*
 * Rebuilds the renderer's batches as `calls`, each with one contiguous run in `vertices`. `gather`
 * makes two passes: the first picks a call for every batch and adds up vertex counts, the second
 * copies the vertices into the runs. `m_placed` links the two, with one entry per batch in the
 * renderer's order.
 */
#include "platform/engine/DrawCalls.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace {

std::span<const Renderer::Vertex> verticesOf(const Renderer& renderer, const Renderer::Batch& batch) {
    return std::span(renderer.vertices()).subspan(batch.firstVertex, batch.vertexCount);
}

bool areOfOneKind(const Renderer::Batch& a, const Renderer::Batch& b) {
    return a.texture == b.texture && a.blend == b.blend && a.clip == b.clip;
}

} // namespace

// Touching edges count as overlap. The highest call among the overlapped batches is itself
// allowed, because vertices within a call keep the order of the batches.
size_t DrawCalls::firstCallAllowed(const Placed& batch) const {
    size_t first = 0;
    for (const Placed& below : m_placed)
        if (below.bottom <= batch.top && batch.bottom <= below.top && below.left <= batch.right &&
            batch.left <= below.right)
            first = std::max(first, below.call);
    return first;
}

void DrawCalls::gather(const Renderer& renderer) {
    calls.clear();
    m_placed.clear();
    for (const Renderer::Batch& batch : renderer.batches()) {
        Placed placed{INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (const Renderer::Vertex& vertex : verticesOf(renderer, batch)) {
            const auto [x, y] = vertex.position;
            placed = {std::min(placed.left, x), std::min(placed.bottom, y), std::max(placed.right, x),
                      std::max(placed.top, y)};
        }
        placed.call = firstCallAllowed(placed);
        // Say A is call 0 and B, of another kind, is call 1. A third batch of A's kind joins call
        // 0 if it is clear of B; over B it starts at 1, finds no match and opens call 2.
        while (placed.call < calls.size() && !areOfOneKind(calls[placed.call], batch))
            ++placed.call;
        if (placed.call == calls.size()) calls.push_back({batch.texture, batch.blend, batch.clip, 0, 0});
        calls[placed.call].vertexCount += batch.vertexCount;
        m_placed.push_back(placed);
    }

    // Counts of 6 and 12 give first vertices 0 and 6 and a total of 18. Each count returns to zero
    // to serve as the write position below.
    int total = 0;
    for (Renderer::Batch& call : calls) {
        call.firstVertex = total;
        total += std::exchange(call.vertexCount, 0);
    }
    vertices.resize(total);
    for (size_t i = 0; i < m_placed.size(); ++i) {
        const Renderer::Batch& batch = renderer.batches()[i];
        Renderer::Batch& call = calls[m_placed[i].call];
        std::ranges::copy(verticesOf(renderer, batch), &vertices[call.firstVertex + call.vertexCount]);
        call.vertexCount += batch.vertexCount;
    }
}
