/*
 * Checks which part of a picture progress bars and nine-slices draw, and where. quadsOf visits a
 * node with a bare renderer and turns its vertices into rectangles, so no display is needed. The
 * tests then compare these with shares of the node's size or of the picture.
 */
#include "platform/engine/Renderer.h"
#include "support/EngineTest.h"

namespace {

using SpriteTest = EngineTest;

/// The quads that a node draws, as [place, texture share] of their bottom left and top right corners.
std::vector<std::pair<Rect, Rect>> quadsOf(Node& node) {
    Renderer renderer;
    renderer.begin({640, 1136});
    // With the anchor at the bottom left, a node at the origin has its drawn places counted from
    // its own corner. The node keeps this anchor afterwards.
    node.setAnchorPoint(Anchor::BottomLeft);
    node.visit(renderer, {}, Color::White);
    std::vector<std::pair<Rect, Rect>> quads;
    const auto& vertices = renderer.vertices();
    // Each quad takes four vertices, the first being its bottom left corner and the third its top
    // right.
    for (size_t i = 0; i + 3 < vertices.size(); i += 4) {
        const Vec2 low = vertices[i].position, high = vertices[i + 2].position;
        const Vec2 uvLow = vertices[i].uv, uvHigh = vertices[i + 2].uv;
        // Texture rows count downwards, so the top right corner has the smaller v. The lowest
        // quarter of a picture runs from v 1 up to 0.75 and becomes a part at y 0.75 with height
        // 0.25.
        quads.push_back({{low, Size{high.x - low.x, high.y - low.y}},
                         {uvLow.x, uvHigh.y, uvHigh.x - uvLow.x, uvLow.y - uvHigh.y}});
    }
    return quads;
}

void expectNear(const Rect& actual, const Rect& expected, const std::string& what) {
    for (const auto& [a, b] : {std::pair{actual.x, expected.x},
                               {actual.y, expected.y},
                               {actual.width, expected.width},
                               {actual.height, expected.height}})
        EXPECT_NEAR(a, b, 0.001f) << what;
}

TEST_F(SpriteTest, ABarShowsItsShareOfThePictureFromItsSide) {
    // Shares of the whole: where the bar is drawn, counted from the bottom left, and which part of the
    // picture it shows, counted from the top left.
    const std::tuple<ProgressTimer::From, Rect, Rect> cases[] = {
        {ProgressTimer::From::Left, {0, 0, 0.25f, 1}, {0, 0, 0.25f, 1}},
        {ProgressTimer::From::Right, {0.75f, 0, 0.25f, 1}, {0.75f, 0, 0.25f, 1}},
        {ProgressTimer::From::Bottom, {0, 0, 1, 0.25f}, {0, 0.75f, 1, 0.25f}},
        {ProgressTimer::From::Top, {0, 0.75f, 1, 0.25f}, {0, 0, 1, 0.25f}},
    };
    for (const auto& [from, place, part] : cases) {
        auto* bar = add<ProgressTimer>("ui_hp_bar.png", from);
        bar->setPercentage(25);
        const Size size = bar->getContentSize();
        // The size is divided by below, and a picture that failed to load must not pass as a bar
        // of no width.
        ASSERT_GT(size.width, 0);
        const auto quads = quadsOf(*bar);
        ASSERT_EQ(quads.size(), 1u);
        const Rect drawn = quads[0].first;
        expectNear({drawn.x / size.width, drawn.y / size.height, drawn.width / size.width,
                    drawn.height / size.height},
                   place, "place");
        expectNear(quads[0].second, part, "part");
    }
}

TEST_F(SpriteTest, ANineSliceKeepsItsCornersAsTheyAre) {
    auto* field = add<NineSlice>("txtbox_topui_01.png", Size{500, 200});
    const Size picture = Texture::get("txtbox_topui_01.png")->size();
    // The border is a third of the picture's shorter side, so one of 90 by 60 would have corners
    // of 20 by 20.
    const float corner = std::min(picture.width, picture.height) / 3;
    const auto quads = quadsOf(*field);
    // The quads run from the bottom left to the top right, which is why the first and last are the
    // corners checked.
    ASSERT_EQ(quads.size(), 9u);
    expectNear(quads.front().first, {0, 0, corner, corner}, "bottom left");
    expectNear(quads.front().second,
               {0, 1 - corner / picture.height, corner / picture.width, corner / picture.height}, "its part");
    expectNear(quads.back().first, {500 - corner, 200 - corner, corner, corner}, "top right");
    expectNear(quads.back().second,
               {1 - corner / picture.width, 0, corner / picture.width, corner / picture.height}, "its part");
}

} // namespace
