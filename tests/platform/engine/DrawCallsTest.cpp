#include "platform/engine/DrawCalls.h"

#include "platform/engine/Texture.h"

#include <gtest/gtest.h>

namespace {

/// Squares of ten points, each a letter for its texture and a digit for its place in steps of six points.
/// The answer is in the same words, with a bar after each draw call.
std::string gathered(const std::string& squares) {
    constexpr float kStep = 6;
    Texture textures[] = {{1, 1}, {1, 1}};
    Renderer renderer;
    renderer.begin({100, 100});
    for (size_t i = 0; i < squares.size(); i += 2)
        renderer.drawQuad(&textures[squares[i] - 'a'], {0, 0, 1, 1},
                          {kStep * static_cast<float>(squares[i + 1] - '0'), 0, 10, 10}, {}, Color::White);
    DrawCalls frame;
    frame.gather(renderer);
    std::string drawn;
    for (const Renderer::Batch& call : frame.calls) {
        for (int i = 0; i < call.vertexCount; i += 4) {
            drawn += static_cast<char>('a' + (call.texture - textures));
            drawn += static_cast<char>('0' + frame.vertices[call.firstVertex + i].position.x / kStep);
        }
        drawn += '|';
    }
    return drawn;
}

TEST(DrawCalls, BatchesJoinUnlessThatChangesWhatCoversWhat) {
    EXPECT_EQ(gathered(""), "");
    EXPECT_EQ(gathered("a0b0a2b2a4b4"), "a0a2a4|b0b2b4|");
    EXPECT_EQ(gathered("a0b0a1b1"), "a0|b0|a1|b1|");
    EXPECT_EQ(gathered("a0b0a1b5"), "a0|b0b5|a1|");
}

} // namespace
