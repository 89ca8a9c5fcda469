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
    EXPECT_EQ(line->getDisplayedFontSize(), 15);

    auto* box = add<Label>("料理料理料理料理料理料理", 20);
    box->setDimensions(100, 50);
    EXPECT_EQ(box->getLineCount(), 2);
    EXPECT_EQ(box->getContentSize(), (Size{100, 50}));
}

TEST_F(LabelTest, GlyphsAreRasterisedOnceAndShareABatch) {
    add<Label>("pie", 20)->setPosition(100, 100);
    Renderer renderer;
    Director::getInstance()->draw(renderer);
    const int revision = renderer.batches().at(0).texture->revision();
    add<Label>("pipe", 20)->setPosition(100, 200);
    Director::getInstance()->draw(renderer);
    ASSERT_EQ(renderer.batches().size(), 1u);
    EXPECT_EQ(renderer.batches()[0].vertexCount, 7 * 4);
    EXPECT_EQ(renderer.batches()[0].texture->revision(), revision);
}

} // namespace
