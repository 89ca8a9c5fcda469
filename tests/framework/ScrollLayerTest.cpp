#include "platform/engine/Input.h"
#include "platform/engine/Renderer.h"
#include "support/ScreenTest.h"

namespace {

constexpr Rect kView{20, 200, 600, 600};
constexpr Vec2 kMiddle = kView.center();
constexpr float kRowHeight = 100;

class ScrollLayerTest : public ScreenTest {
protected:
    ScrollLayerTest() {
        list = screen->addList(screen, kView, [this](Node* row, Vec2) { tapped.push_back(row->getTag()); });
        fill(20);
    }

    void fill(int rows) {
        Node* content = list->resetContent({kView.width, rows * kRowHeight});
        for (int i = 0; i < rows; ++i) {
            Sprite* row =
                ui::addSprite(content, "icon_bg.png",
                              ui::at(list->fromTop(300, i * kRowHeight)).anchor(Anchor::Top).tag(i));
            ui::addCountBadge(row, 1);
        }
    }

    static void moveFinger(Vec2 to) {
        Director::getInstance()->input().touchMoved(0, to);
        hands::step();
    }
    static void liftFinger(Vec2 at) {
        Director::getInstance()->input().touchEnded(0, at);
        hands::step();
    }

    ScrollLayer* list;
    std::vector<int> tapped;
};

TEST_F(ScrollLayerTest, TellsATapFromADrag) {
    const Vec2 secondRow{300, 660};
    hands::drag(secondRow, secondRow + Vec2{39, 0});
    hands::drag(secondRow, secondRow + Vec2{40, 0});
    EXPECT_EQ(tapped, std::vector{1});
}

TEST_F(ScrollLayerTest, PicksNoRowThatIsOutOfViewOrWasNotTouchedFirst) {
    hands::tap({320, 150});
    hands::drag({320, 195}, {320, 230});
    list->setScrollOffset(40);
    hands::drag({320, 205}, {320, 180});
    list->setVisible(false);
    hands::tap({320, 660});
    EXPECT_EQ(tapped, std::vector<int>{});
}

TEST_F(ScrollLayerTest, CoastsFromHalfTheLastMove) {
    hands::press(kMiddle);
    moveFinger(kMiddle + Vec2{5, 20});
    EXPECT_EQ(list->getContentLayerPosition(), (Vec2{300, 620}));
    liftFinger(kMiddle + Vec2{5, 20});
    EXPECT_NEAR(list->getScrollOffset(), 29.6, 0.01);
    hands::step();
    EXPECT_NEAR(list->getScrollOffset(), 38.816, 0.01);
}

TEST_F(ScrollLayerTest, StretchesPastAnEndAndSpringsBack) {
    hands::press(kMiddle);
    moveFinger(kMiddle - Vec2{0, 50});
    moveFinger(kMiddle - Vec2{0, 80});
    EXPECT_FLOAT_EQ(list->getScrollOffset(), -60);
    liftFinger(kMiddle - Vec2{0, 80});
    EXPECT_FLOAT_EQ(list->getScrollOffset(), -50);
    hands::wait(1);
    EXPECT_EQ(list->getScrollOffset(), 0);

    list->setScrollOffset(1300);
    hands::drag({320, 250}, {320, 750});
    hands::wait(2);
    EXPECT_EQ(list->getScrollOffset(), 1400);
}

TEST_F(ScrollLayerTest, GoesOnAfterItsOwnerWentDeafInMidDrag) {
    hands::press(kMiddle);
    moveFinger(kMiddle - Vec2{0, 50});
    screen->setTouchEnabled(false);
    liftFinger(kMiddle - Vec2{0, 50});
    hands::wait(1);
    EXPECT_EQ(list->getScrollOffset(), 0);
}

TEST_F(ScrollLayerTest, RowsKeepTheirDistanceFromTheTopWhenTheContentGrows) {
    const Node* row = list->contentLayer->getChildByTag(0);
    const Rect before = row->getWorldBox();
    list->setScrollOffset(500);
    list->setContentLayerSize({600, 2500});
    EXPECT_EQ(row->getWorldBox(), before);
}

TEST_F(ScrollLayerTest, APagedListTurnsOnAFlickAndStopsAtItsLastPage) {
    list->removeFromParent();
    list = screen->addList(screen, {20, 200, 500, 600}, {}, ScrollDirection::Horizontal);
    list->setPartition(500, 1);
    list->setContentLayerSize({1500, 600});
    for (const auto& [flick, page] : {std::pair{-30, 2}, {-30, 2}, {30, 1}, {30, 0}, {30, 0}}) {
        hands::drag(kMiddle, kMiddle + Vec2{flick, 0});
        hands::wait(1);
        EXPECT_EQ(list->getScrollOffset(), 500 * page);
    }
}

TEST_F(ScrollLayerTest, RowsOutOfViewAreNotDrawn) {
    const auto verticesWith = [this](int rows) {
        fill(rows);
        Renderer renderer;
        Director::getInstance()->draw(renderer);
        return renderer.vertices().size();
    };
    EXPECT_GT(verticesWith(20), verticesWith(3));
    EXPECT_EQ(verticesWith(500), verticesWith(20));
}

} // namespace
