/*
 * Checks line breaking, shrinking, alignment and the sharing of glyphs. The expected numbers rest
 * on full-width characters, which are as wide as the font size, so widths can be worked out by
 * hand.
 */
#include "platform/engine/Font.h"
#include "platform/engine/Renderer.h"
#include "support/EngineTest.h"

namespace {

using LabelTest = EngineTest;

TEST_F(LabelTest, BreaksLinesAsEachScriptDoes) {
    // At size 20 a Japanese character is 20 wide.
    const std::pair<const char*, const char*> cases[] = {
        {"hot soup for all", "hot soup|for all|"},
        {"a\n\nb", "a||b|"},
        {"Eis-Kaffeetasse", "Eis-|Kaffeetass|e|"},
        {"今日のおすすめ料理", "今日のおす|すめ料理|"},
        {"おいしいね。また", "おいしい|ね。また|"},
        {"맛있는 요리사들", "맛있는|요리사들|"},
        {"cut \xE6\x96", "cut|"},
    };
    // The width of 105 holds five full-width characters. A full stop may not start a line, so the
    // character before it moves down with it. A word too long for a line is split, and an
    // incomplete UTF-8 sequence at the end is dropped.
    for (const auto& [text, expected] : cases) {
        std::string lines;
        for (const auto& line : layOutText(text, 20, 105, 0).lines)
            lines += encodeUtf8(line.text) + '|';
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(LabelTest, ShrinksToFit) {
    auto* line = add<Label>("料理料理料理", 20);
    EXPECT_FLOAT_EQ(line->getWidth(), 120);
    line->setMaxWidth(91);
    // Six characters in 91 points allow 15 each, 90 in all; size 16 would need 96.
    EXPECT_EQ(line->getDisplayedFontSize(), 15);

    auto* box = add<Label>("料理料理料理料理料理料理", 20);
    box->setDimensions(100, 50);
    // At size 20 five characters fit across, which would take three lines. Two lines of six need a
    // size of 16 or less.
    EXPECT_EQ(box->getLineCount(), 2);
    EXPECT_EQ(box->getContentSize(), (Size{100, 50}));
}

TEST_F(LabelTest, TheLinesStandInTheBoxWhereTheAlignmentPutsThem) {
    const Size text = add<Label>("料理", 20)->getContentSize();
    const struct {
        HAlign across;
        VAlign down;
        Vec2 corner;
    } cases[] = {
        {HAlign::Left, VAlign::Top, {0, 100 - text.height}},
        {HAlign::Center, VAlign::Center, {(200 - text.width) / 2, (100 - text.height) / 2}},
        {HAlign::Right, VAlign::Bottom, {200 - text.width, 0}},
    };
    for (const auto& [across, down, corner] : cases) {
        auto* label = add<Label>("料理", 20);
        label->setDimensions(200, 100);
        label->setAlignment(across, down);
        EXPECT_EQ(label->getTextBox(), (Rect{corner.x, corner.y, text.width, text.height}));
    }
    EXPECT_EQ(add<Label>("料理", 20)->getTextBox(), (Rect{0, 0, text.width, text.height}));
}

TEST_F(LabelTest, GlyphsAreRasterisedOnceAndShareABatch) {
    add<Label>("pie", 20)->setPosition(100, 100);
    Renderer renderer;
    Director::getInstance()->draw(renderer);
    const int revision = renderer.batches().at(0).texture->revision();
    add<Label>("pipe", 20)->setPosition(100, 200);
    Director::getInstance()->draw(renderer);
    ASSERT_EQ(renderer.batches().size(), 1u);
    // Three letters and four, with four vertices each. "pipe" needs no letter that "pie" did not
    // bring, so the texture's revision must not change.
    EXPECT_EQ(renderer.batches()[0].vertexCount, 7 * 4);
    EXPECT_EQ(renderer.batches()[0].texture->revision(), revision);
}

TEST_F(LabelTest, AGlyphIsTheSameWhateverWasRasterisedBeforeIt) {
    // A new density starts the font afresh.
    const auto fresh = [] {
        // Going by way of 3 makes 2 a change even if it was already set.
        Font::setDensity(3);
        Font::setDensity(2);
    };
    const auto outlined = [] { return Font::glyph(U'g', 21, 2).box; };
    fresh();
    const Rect alone = outlined();
    fresh();
    Font::glyph(U'W', 40, 0);
    Font::glyph(U'g', 21, 0);
    Font::glyph(U'W', 33, 1);
    Font::advance(U'\u6599');
    EXPECT_EQ(outlined(), alone);
    // The outline widens the box, so the plain glyph must not be handed out in its place.
    EXPECT_LT(Font::glyph(U'g', 21, 0).box.width, alone.width);
}

} // namespace
