#pragma once

#include "platform/engine/Renderer.h"

/// A frame's batches, gathered into fewer draw calls that give the same picture: a batch joins an earlier
/// one of its kind unless that would take it under something that it covers. So the cells of a list share
/// one call for their frames, one for their icons and one for their numbers.
class DrawCalls {
public:
    void gather(const Renderer& renderer);

    std::vector<Renderer::Batch> calls;
    std::vector<Renderer::Vertex> vertices;

private:
    /// Where a batch lies on the screen, and the call that draws it.
    struct Placed {
        float left, bottom, right, top;
        size_t call = 0;
    };

    size_t firstCallAllowed(const Placed& batch) const;

    std::vector<Placed> m_placed;
};
