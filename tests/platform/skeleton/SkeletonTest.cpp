/*
 * Checks skeleton figures from parsing through posing to the vertices they draw. A small rig in
 * JSON and a matching atlas are parsed for each test, and play() sets an animation and moves it on
 * by a chosen time. The corners of the single picture held by the hand then show whether bones,
 * skins, mixes and keys combined correctly. Tests that count ends step the whole scene in frames
 * of a sixtieth of a second instead.
 */
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace skeleton;
using testing::Contains;

namespace {

// After the page's name, each line gives a region's name, its x and y on the page, and its width
// and height, so "small" is 10 by 4.
constexpr const char* kAtlas = "page.png\nsmall 0 0 10 4\nlarge 20 0 30 8\n";

/// An arm at (100, 50) with a hand 20 further along, which holds a picture 5 beyond that.
constexpr const char* kArm = R"({
"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100, "y": 50},
          {"name": "hand", "parent": "arm", "x": 20}],
"slots": [{"name": "tool", "bone": "hand", "attachment": "tool"}],
"skins": [{"name": "default", "attachments": [{"slot": "tool", "name": "tool", "region": "small", "x": 5},
                                              {"slot": "tool", "name": "spare", "region": "small", "y": 7},
                                              {"slot": "tool", "name": "blank"}]},
          {"name": "giant", "attachments": [{"slot": "tool", "name": "tool", "region": "large", "x": 5}]}],
"animations": [
  {"name": "rest", "duration": 1},
  {"name": "lift", "duration": 1, "timelines": [
    {"kind": "rotate", "target": "arm", "keys": [[0, [0], "linear"], [1, [180], "linear"]]}]},
  {"name": "grow", "duration": 1, "timelines": [
    {"kind": "scale", "target": "arm", "keys": [[0, [2, 3], "linear"]]},
    {"kind": "rotate", "target": "hand", "keys": [[0, [90], "linear"]]}]},
  {"name": "slide", "duration": 1, "timelines": [
    {"kind": "translate", "target": "arm", "keys": [[0, [40, 0], "linear"]]}]},
  {"name": "vanish", "duration": 1, "timelines": [
    {"kind": "colour", "target": "tool", "keys": [[0, [1, 0.5, 0], "linear"]]},
    {"kind": "alpha", "target": "tool", "keys": [[0, [1], "linear"], [1, [0], "linear"]]},
    {"kind": "attachment", "target": "tool", "keys": [[0, "spare", "step"], [0.75, null, "step"]]}]}]})";

class SkeletonTest : public EngineTest {
protected:
    std::vector<Renderer::Vertex> drawn(Node* node) {
        Renderer renderer;
        renderer.begin({640, 1136});
        node->visit(renderer, {}, Color::White);
        return renderer.vertices();
    }

    /// Where the picture's bottom left and top right corners are.
    void expectCorners(Vec2 first, Vec2 second) {
        const auto vertices = drawn(figure);
        // One picture makes four vertices, and an assertion here leaves only this helper, not the
        // test that called it.
        ASSERT_EQ(vertices.size(), 4u);
        for (const auto& [actual, wanted] :
             {std::pair{vertices[0].position, first}, {vertices[2].position, second}})
            EXPECT_LT(actual.distance(wanted), 0.01f) << actual.x << ", " << actual.y;
    }

    void play(const char* animation, float seconds, bool loop = false) {
        figure->setAnimation(animation, loop);
        // The time passes in one update. Zero seconds still applies the pose of the first frame.
        figure->update(seconds);
    }

    static void steps(int count) {
        while (count-- > 0)
            hands::step();
    }

    // The order of these members matters: the atlas needs the page, the data the atlas, and the
    // figure the data.
    Texture page{64, 64};
    Atlas atlas = Atlas::parse(kAtlas, &page).value();
    SkeletonData data = SkeletonData::parse(kArm, atlas).value();
    SkeletonAnimation* figure = add<SkeletonAnimation>(data);
    int ends = 0;
};

TEST_F(SkeletonTest, BonesCarryTheirChildren) {
    // 100 for the arm, 20 for the hand and 5 for the picture give 125; the picture's place is its
    // bottom left corner, and 10 by 4 more is the other one.
    expectCorners({125, 50}, {135, 54});
    play("lift", 0.5);
    // Halfway to 180 the arm stands at 90 degrees. Bone angles turn anticlockwise, so the 25 along
    // the arm now point up from 50 to 75.
    expectCorners({100, 75}, {96, 85});
    play("grow", 0); // The hand turns first; the arm's scale then stretches along the arm's own axes.
    // The hand's turn takes the picture's (5, 0) to (0, 5), its place makes that (20, 5), and the
    // arm's scale of 2 by 3 gives (40, 15), added to (100, 50).
    expectCorners({140, 65}, {132, 95});

    figure->setPosition(400, 10);
    figure->setScaleX(-1);
    play("rest", 0);
    // The mirrored x counts back from the figure's place: 400 - 125 = 275.
    expectCorners({275, 60}, {265, 64});
}

TEST_F(SkeletonTest, HoldsTheLastFrameOrLoops) {
    play("lift", 2.5);
    // Past its one second the animation holds at 180 degrees, so the picture lies upside down to
    // the left of the arm. The loop below is at 0.5 of its third round instead.
    expectCorners({75, 50}, {65, 46});
    play("lift", 2.5, true);
    expectCorners({100, 75}, {96, 85});
}

TEST_F(SkeletonTest, MixesOnlyThePairThatWasNamed) {
    figure->setMix("rest", "slide", 0.4f);
    play("rest", 0.3f, true);
    play("slide", 0.1f);
    // A quarter of the mix of 0.4 seconds has passed, so a quarter of the slide's 40 shows: 125 +
    // 10.
    expectCorners({135, 50}, {145, 54});
    figure->update(0.4f);
    expectCorners({165, 50}, {175, 54});
    play("rest", 0.1f);
    // The way back from "slide" to "rest" was not named, so it switches at once.
    expectCorners({125, 50}, {135, 54});
}

TEST_F(SkeletonTest, SkinsFallBackOnTheDefaultAndAttachmentsHold) {
    figure->setSkin("giant");
    expectCorners({125, 50}, {155, 58});
    // The "giant" skin has no "spare", so the default skin's one is used, and it stays when an
    // animation without attachment keys starts.
    figure->setAttachment("tool", "spare");
    play("rest", 0.5);
    expectCorners({120, 57}, {130, 61});
    figure->setAttachment("tool", "blank");
    EXPECT_TRUE(drawn(figure).empty());
    figure->setToSetupPose();
    // The setup pose brings back the slot's own attachment but leaves the chosen skin in place.
    expectCorners({125, 50}, {155, 58});
}

TEST_F(SkeletonTest, KeyedLooksMultiplyTheTintAndEndWithTheirAnimation) {
    figure->setColor({100, 200, 255});
    play("vanish", 0.5);
    expectCorners({120, 57}, {130, 61});
    // The tint times (1, 0.5, 0) is (100, 100, 0), and the alpha of one half makes that 50, 50, 0
    // with 127.5 rounded to 128.
    EXPECT_EQ(drawn(figure).at(0).color, Color(50, 50, 0, 128)); // Premultiplied.
    figure->update(0.25);
    // At 0.75 the key names no attachment, so nothing is drawn though the alpha is still a
    // quarter.
    EXPECT_TRUE(drawn(figure).empty());
    play("rest", 0);
    EXPECT_EQ(drawn(figure).at(0).color, Color(100, 200, 255));
}

TEST(SkeletonTimeline, EasesBetweenKeysAndHoldsOutsideThem) {
    // The shares are per cent of the way at a quarter of the time: In squares it, 0.25 * 0.25 =
    // 6.25 per cent, Out mirrors that as 1 - 0.75 * 0.75, and Back is already near its target,
    // which it will overshoot.
    const std::pair<Easing, float> atAQuarter[] = {{Easing::Linear, 25},      {Easing::Step, 0},
                                                   {Easing::Smooth, 14.645f}, {Easing::In, 6.25f},
                                                   {Easing::Out, 43.75f},     {Easing::Back, 81.741f}};
    for (const auto& [easing, share] : atAQuarter) {
        // Keys at 1 and 3 put 1.5 a quarter of the way, and the values 10 and 110 make one per
        // cent equal to one degree.
        const Timeline timeline{Timeline::Kind::Rotate, 0, {{1, {10}, easing}, {3, {110}}}};
        EXPECT_NEAR(timeline.valueAt(1.5f)[0], 10 + share, 0.01f);
        EXPECT_EQ(timeline.valueAt(0)[0], 10);
        EXPECT_EQ(timeline.valueAt(3)[0], 110);
    }
}

TEST_F(SkeletonTest, AHiddenFigureKeepsExactTimeWhenItsListenerRestartsIt) {
    figure->setVisible(false);
    figure->setCompleteListener([&] {
        ++ends;
        figure->setAnimation("lift", false);
    });
    figure->setAnimation("lift", false);
    // Rounds of 60 frames end on frames 60, 120 and 180, so one frame short of 180 there are two.
    // A restart that lost even one frame would miss the third.
    steps(179);
    EXPECT_EQ(ends, 2);
    steps(1);
    EXPECT_EQ(ends, 3);

    figure->setTimeScale(2);
    steps(60);
    // At double speed 60 frames are two seconds, hence two more ends.
    EXPECT_EQ(ends, 5);
    figure->pause();
    steps(60);
    EXPECT_EQ(ends, 5);
}

TEST_F(SkeletonTest, ReportsOneEndForEachRoundAndMayBeRemovedThere) {
    figure->setCompleteListener([&] { ++ends; });
    figure->setAnimation("lift", false);
    steps(200);
    EXPECT_EQ(ends, 1);
    figure->setAnimation("lift", true);
    steps(200);
    // 200 frames are three full rounds and a third, added to the single end of the animation that
    // did not loop.
    EXPECT_EQ(ends, 4);

    const Handle<SkeletonAnimation> handle = figure;
    // The figure is removed while its own update is calling the listener, so that update must not
    // touch it afterwards.
    figure->setCompleteListener([&] { figure->removeFromParent(); });
    steps(60);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(SkeletonTest, WhatIsMissingIsReportedAndStillEnds) {
    auto* absent = add<SkeletonAnimation>("nobody.json", "nobody.atlas");
    // Set after the figure was made and still found in the report below, so the figure refers to
    // this data and takes no early copy of the name.
    data.name = "arm.json";
    for (SkeletonAnimation* each : {figure, absent}) {
        each->setCompleteListener([&] { ++ends; });
        each->setAnimation("juggle", false);
        EXPECT_FALSE(each->setSkin("tiny"));
        EXPECT_FALSE(each->setAttachment("foot", "tool"));
    }
    // The end is not reported from within setAnimation but by a later step, and just once for each
    // figure, so whoever waits for it can go on.
    EXPECT_EQ(ends, 0);
    steps(5);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(drawn(absent).empty());
    EXPECT_THAT(missingReports(), Contains("skeleton nobody.json"));
    EXPECT_THAT(missingReports(), Contains("animation arm.json juggle"));
}

TEST_F(SkeletonTest, RefusesDamagedFiles) {
    const std::pair<std::string, std::string> damages[] = {
        {R"("animations")", ""},
        {R"("parent": "root")", R"("parent": "hand")"},
        {R"("bone": "hand")", R"("bone": "foot")"},
        {R"("slot": "tool")", R"("slot": 3)"},
        {R"("region": "large")", R"("region": "huge")"},
        {R"("x": 100)", R"("x": "far")"},
        {R"("duration": 1)", R"("duration": 0)"},
        {R"("kind": "scale")", R"("kind": "shear")"},
        {R"("attachment", "target": "tool")", R"("attachment", "target": "arm")"},
        {R"([1, [180], "linear"])", R"([-1, [180], "linear"])"},
        {R"([[0, [90], "linear"]])", "[]"},
    };
    for (const auto& [sound, damaged] : damages) {
        std::string json = kArm;
        // Only the first match is replaced. Text that is not found would make replace throw, so
        // these pairs must follow any change to the rig.
        json.replace(json.find(sound), sound.size(), damaged);
        EXPECT_FALSE(SkeletonData::parse(json, atlas)) << damaged;
    }
    // The region has three numbers where four are needed.
    EXPECT_FALSE(Atlas::parse("page.png\nsmall 0 0 10\n", &page));
}

/// Rigs are written with y down and angles clockwise; this is where the two conventions meet.
TEST_F(SkeletonTest, ABuiltHeroStandsOnItsOriginAndFallsOnItsBack) {
    auto* hero = add<SkeletonAnimation>("hero_ani.json", "hero_ani.atlas");
    hero->setPosition(300, 300);
    const auto reach = [&](float Vec2::*axis) {
        // Starting with zero keeps minmax from an empty range, and means that the lower bound is
        // never above the origin.
        std::vector<float> values{0};
        for (const auto& vertex : drawn(hero))
            values.push_back(vertex.position.*axis - 300);
        return std::ranges::minmax(values);
    };
    EXPECT_NEAR(reach(&Vec2::y).min, 0, 10);
    EXPECT_NEAR(reach(&Vec2::y).max, 120, 20);

    hero->setAnimation("die", false);
    hero->update(0.6f);
    // Fallen, the hero reaches more than 90 to the left, while nothing of it sinks 50 or more
    // below the ground line.
    EXPECT_LT(reach(&Vec2::x).min, -90);
    EXPECT_GT(reach(&Vec2::y).min, -50);
}

} // namespace
