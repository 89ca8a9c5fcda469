/*
 * Checks how pictures reach the screen: cut into strips or whole, read on workers or at once, and
 * ahead of their use. Each prepareFrame moves the reading on, and the tests then ask the texture
 * whether it is being read or the display whether its frame shows it. Game time and real time are
 * separate here: hands::wait moves the first, while sleeping gives the workers some of the second.
 */
#include "platform/engine/Clock.h"
#include "platform/engine/Display.h"
#include "platform/engine/PictureReader.h"
#include "platform/engine/Texture.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/EngineTest.h"
#include "support/TestDisplay.h"

#include <chrono>
#include <ranges>
#include <thread>

namespace {

constexpr const char* kLargePicture = "eff_ui_boxopen.page.png"; // many strips, unless it is read ahead

class UploadsTest : public EngineTest {
protected:
    // The list of pictures to keep ready outlives a test, so it is emptied for the next one.
    ~UploadsTest() override { Uploads::keepReady({}); }

    static std::unique_ptr<Display> openDisplay() { return openTestDisplay(); }

    std::vector<uint8_t> screenshot(const std::string& name) {
        const std::string path = userDirectory.file(name);
        // Each shot opens a display of its own, so the picture is prepared under the list that
        // holds at that moment. The checks are EXPECT because ASSERT cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(openDisplay()->saveScreenshot(path));
        PictureReader reader(path);
        std::vector<uint8_t> pixels(size_t{4} * reader.width() * reader.height());
        EXPECT_TRUE(reader.readRows(pixels));
        return pixels;
    }
};

TEST_F(UploadsTest, APictureCutIntoStripsShowsWhatItShowsWhole) {
    Sprite* sprite = nullptr;
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{20, -64}}) { // the second one over the first, a strip lower
        sprite = add<Sprite>(kLargePicture);
        sprite->setPosition(winSize().center() + offset);
        // Uneven scale and a slight turn keep the edges of the strips from lining up with rows of
        // pixels, where a seam could hide.
        sprite->setScale(0.45f, 0.3f);
        sprite->setRotation(10);
    }
    for (const bool smooth : {true, false}) {
        sprite->getTexture()->setSmooth(smooth);
        // An empty list leaves the picture to be cut into strips; naming it below has it read
        // ahead and kept whole.
        Uploads::keepReady({});
        const std::vector<uint8_t> cut = screenshot("cut.png");
        Uploads::keepReady({kLargePicture});
        const std::vector<uint8_t> whole = screenshot("whole.png");
        ASSERT_EQ(cut.size(), whole.size());
        // Rounding may tip a few pixels to the next texel when they are drawn pixel by pixel.
        const auto apart = std::ranges::count_if(std::views::iota(size_t{0}, cut.size()), [&](size_t at) {
            return std::abs(cut[at] - whole[at]) > 2;
        });
        // These are channels, not pixels: with smoothing none may differ by more than 2, without
        // it up to 20 may.
        EXPECT_LE(apart, smooth ? 0 : 20) << "smooth " << smooth;
        // Two empty shots would also be equal, so enough bright channels must be there.
        EXPECT_GT(std::ranges::count_if(whole, [](uint8_t channel) { return channel > 100; }), 100'000);
    }
}

TEST_F(UploadsTest, AFigureStartsOnlyWhenItsPictureCanBeShown) {
    const std::unique_ptr<Display> display = openDisplay();
    auto* box = add<SkeletonAnimation>("eff_ui_boxopen.json", "eff_ui_boxopen.atlas");
    box->setPosition(winSize().center());
    box->setAnimation("animation", false);
    int ends = 0;
    box->setCompleteListener([&] { ++ends; });
    display->prepareFrame();

    const Texture* page = Texture::get(kLargePicture);
    ASSERT_TRUE(page->isBeingRead());
    hands::wait(3); // and the display reads nothing meanwhile
    EXPECT_EQ(ends, 0);
    // Only real time passes in this loop, so the animation is still at its start when the picture
    // is ready.
    while (page->isBeingRead()) {
        display->prepareFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const float seconds = box->getAnimationDuration("animation");
    // The end must come between 0.1 seconds before and 0.1 after the full duration, so the three
    // seconds waited earlier do not count.
    hands::wait(seconds - 0.1);
    EXPECT_EQ(ends, 0);
    hands::wait(0.2);
    EXPECT_EQ(ends, 1);
}

TEST_F(UploadsTest, WhatAScreenMayPlayIsReadWhileItIsShown) {
    const std::unique_ptr<Display> display = openDisplay();
    const Texture* effect = Texture::get(kLargePicture);
    auto* button = add<Sprite>("button_close.png");
    button->setPosition(winSize().center());
    button->setVisible(false);
    button->setPicturesAhead({kLargePicture});
    display->prepareFrame();
    EXPECT_FALSE(effect->isBeingRead()) << "the button is not shown";

    button->setVisible(true);
    display->prepareFrame();
    EXPECT_TRUE(effect->isBeingRead());
    EXPECT_FALSE(display->frameShows(effect)) << "it is read, not drawn";
}

void keepBusy(double ms) {
    // It spins instead of sleeping because a sleeping thread would use up none of the processor
    // time that is wanted.
    for (const double start = Clock::threadMs(); Clock::threadMs() < start + ms;) {
    }
}

/// Takes this much of the processor to draw, as a popup of many new labels may.
class SlowNode : public Node {
public:
    explicit SlowNode(double ms) : m_ms(ms) {}
    void draw(Renderer&, const Affine&, Color) override { keepBusy(m_ms); }

private:
    double m_ms;
};

TEST_F(UploadsTest, ABusyFrameLeavesAPopupsNewPicturesToTheWorkersAndReadsAScreensAtOnce) {
    const std::unique_ptr<Display> display = openDisplay();
    const auto addPopup = [&](const std::string& picture) {
        auto* popup = add<Node>();
        // Being drawn whole is what allows the popup to wait for its picture; the plain sprite
        // below lacks it and is read at once even in a busy frame.
        popup->setDrawnWhole(true);
        popup->addChild(create<Sprite>(picture));
        return Texture::get(picture);
    };
    // Added first, so its 12 milliseconds are spent before the pictures behind it are drawn.
    auto* slow = add<SlowNode>(12);
    const Texture* inPopup = addPopup("button_option_01.png");
    const Texture* onScreen = add<Sprite>("button_option_02.png")->getTexture();
    display->prepareFrame();
    EXPECT_FALSE(display->frameShows(inPopup)) << "read on a worker";
    EXPECT_TRUE(display->frameShows(onScreen)) << "what is not shown whole would show in part";
    // Every frame is as long, and still each makes a texture of what has been read.
    for (int frame = 0; frame < 100 && !display->frameShows(inPopup); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        display->prepareFrame();
    }
    EXPECT_TRUE(display->frameShows(inPopup));

    slow->removeFromParent();
    // Each stage takes a picture not used before, since one already read would show at once
    // whatever the load.
    const Texture* another = addPopup("button_option_03.png");
    display->prepareFrame();
    EXPECT_TRUE(display->frameShows(another)) << "a quick frame reads a small picture at once";

    // What is done before the drawing, such as building the popup, counts as well.
    keepBusy(12);
    const Texture* third = addPopup("button_option_05.png");
    display->prepareFrame();
    EXPECT_FALSE(display->frameShows(third));
}

} // namespace
