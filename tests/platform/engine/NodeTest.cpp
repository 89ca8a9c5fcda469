/*
 * Checks how nodes place themselves, pass on their tint, run actions and timers, and change
 * scenes. Nodes are hung into the fixture's scene, time is moved on by hand through hands::step,
 * hands::wait or Director::step, and the state is read afterwards. No real time has to pass, so
 * the expected counts and positions can be worked out exactly.
 */
#include "platform/engine/Renderer.h"
#include "support/EngineTest.h"

#include <thread>

namespace {

using NodeTest = EngineTest;

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(actual.distance(expected), 0.01) << actual.x << ", " << actual.y;
}

TEST_F(NodeTest, TransformsFollowAnchorScaleAndClockwiseRotation) {
    auto* node = add<Node>();
    node->setContentSize({100, 40});
    node->setAnchorPoint(Anchor::Center);
    node->setPosition(200, 300);
    node->setScale(-2, 1);
    // The width is 100 * 2 = 200 about the anchor at x 200, so the box starts at 100; mirroring
    // does not make its width negative.
    EXPECT_EQ(node->getBoundingBox(), (Rect{100, 280, 200, 40}));
    node->setRotation(90);
    // The point lies 50 right of the anchor, the scale makes that 100 to the left, and a clockwise
    // quarter turn points it up: 300 + 100 = 400.
    expectNear(node->convertToWorldSpace({100, 20}), {200, 400});
    expectNear(node->convertToNodeSpace({220, 300}), {50, 40});

    auto* layer = add<Layer>();
    layer->setScale(0.5);
    // The origin moves in by a quarter of 640 by 1136, so a layer scales about its centre.
    expectNear(layer->convertToWorldSpace({0, 0}), {160, 284});
}

TEST_F(NodeTest, TintCascadesOnlyWhenAsked) {
    auto* parent = add<Node>();
    auto* child = create<LayerColor>(Color::White);
    parent->addChild(child);
    parent->setOpacity(51);
    parent->setColor(Color::Red);
    EXPECT_EQ(child->getDisplayedTint(), Color::White);
    parent->setCascadeOpacityEnabled(true);
    Renderer renderer;
    Director::getInstance()->draw(renderer);
    // Only opacity cascades, so the parent's red does not arrive. White at 51 of 255,
    // premultiplied, is 51 in all four channels.
    EXPECT_EQ(renderer.vertices().at(0).color, (Color{51, 51, 51, 51}));
}

TEST_F(NodeTest, SequencesCarryTheTimeLeftOverAlsoWhileHidden) {
    auto* node = add<Node>();
    node->setVisible(false);
    int rounds = 0;
    node->runAction(
        act::repeatForever(act::sequence(act::moveBy(0.025f, {1, 0}), act::call([&] { ++rounds; }))));
    node->runAction(act::sequence(act::fadeTo(0, 10), act::repeat(act::rotateBy(0.11f, 10), 3)));
    hands::wait(10.1 - 1. / 60);
    // 10.0833 seconds hold 403.33 rounds of 0.025. A round is one and a half frames long, so
    // dropping the rest of a frame at its end would give only about 302.
    EXPECT_EQ(rounds, 403);
    EXPECT_NEAR(node->getPositionX(), 403.33, 0.02);
    EXPECT_EQ(node->getOpacity(), 10);
    EXPECT_FLOAT_EQ(node->getRotation(), 30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(NodeTest, ConcurrentMovesAddUpAndEasingsEndExactly) {
    auto* node = add<Node>();
    node->runAction(act::easeBackOut(act::moveBy(1, {100, 0})));
    node->runAction(act::jumpBy(1, {0, 10}, 50, 1));
    node->runAction(act::moveBy(1, {1000, 0}), 7);
    hands::wait(0.5);
    // Halfway, the easing has overshot to 108.77 and the plain move adds 500. The jump is at its
    // top, 50, plus half its rise of 10. The actions must therefore add their changes rather than
    // set positions.
    expectNear(node->getPosition(), {608.77, 55});
    node->stopActionByTag(7);
    hands::wait(0.5);
    // The stopped move keeps its 500 and the easing settles on exactly 100.
    expectNear(node->getPosition(), {600, 10});
}

/// Counts its updates.
class Ticker : public Node {
public:
    Ticker() { scheduleUpdate(); }
    void update(float) override { ++ticks; }
    int ticks = 0;
};

TEST_F(NodeTest, WhatAnActionMakesStartsWithTheNextStep) {
    Ticker* made = nullptr;
    add<Node>()->runAction(act::call([&] { made = add<Ticker>(); }));
    hands::step();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->ticks, 0);
    hands::step();
    EXPECT_EQ(made->ticks, 1);
}

TEST_F(NodeTest, RemoveSelfWaitsForTheNextStepAndIsHarmlessTwice) {
    const Handle<Node> node = add<Node>();
    bool ranOn = false;
    node->runAction(act::removeSelf());
    node->runAction(act::removeSelf());
    node->runAction(act::call([&] { ranOn = true; }));
    EXPECT_EQ(node->getParent(), scene);
    hands::step();
    // The handle empties once the node is gone, where a plain pointer would dangle.
    EXPECT_EQ(node.get(), nullptr);
    EXPECT_FALSE(ranOn);
}

TEST_F(NodeTest, AnActionStoppedByItsOwnCallGoesNoFurtherInALongFrame) {
    auto* node = add<Node>();
    int rounds = 0;
    const auto stop = [&] {
        ++rounds;
        node->stopAllActions();
    };
    node->runAction(act::repeatForever(act::sequence(act::delay(0.05f), act::call(stop))));
    Director::getInstance()->step(0.25f);
    // The frame has room for five rounds of 0.05, but the stop in the first one must prevent the
    // other four.
    EXPECT_EQ(rounds, 1);

    node->runAction(act::sequence(act::call(stop), act::hide(), act::moveBy(0.1f, {100, 0})));
    Director::getInstance()->step(0.25f);
    // The instant hide right behind the call still takes effect, but the move after it does not
    // begin.
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(NodeTest, TimersKeepExactTimeAndObeyScaleAndPause) {
    auto* node = add<Node>();
    int seconds = 0;
    node->schedule("second", 1, [&](float) {
        if (++seconds == 64) node->removeFromParent();
    });
    hands::wait(60);
    EXPECT_EQ(seconds, 60);

    Director* director = Director::getInstance();
    director->pause();
    bool served = false;
    // Joining first makes sure the work is posted before the wait. It is served although the
    // director is paused.
    std::thread([&] { director->post([&] { served = true; }); }).join();
    hands::wait(5);
    EXPECT_TRUE(served);
    EXPECT_EQ(seconds, 60);

    director->resume();
    director->setTimeScale(4);
    hands::wait(1);
    // At four times the speed one second brings four calls, and the 64th removes the node from
    // within its own timer.
    EXPECT_EQ(seconds, 64);
    hands::wait(1);
    EXPECT_EQ(seconds, 64);
}

TEST_F(NodeTest, AFadeChangesTheSceneHalfway) {
    const Handle<Scene> old = scene;
    auto* next = create<Scene>();
    Director::getInstance()->fadeToScene(next, 1);
    hands::wait(0.4);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), old);
    hands::wait(0.2);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
    EXPECT_EQ(old.get(), nullptr);
}

} // namespace
