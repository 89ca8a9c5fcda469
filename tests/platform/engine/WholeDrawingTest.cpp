/*
 * Checks that a branch marked to be drawn whole stays hidden until its large picture has been
 * read, while an unmarked one shows its parts as they come. The fixture opens the display and
 * builds a branch of a small and a large picture; the tests prepare frames and ask which of the
 * two the latest one shows.
 */
#include "platform/engine/Display.h"
#include "platform/engine/Texture.h"
#include "support/EngineTest.h"
#include "support/TestDisplay.h"

#include <chrono>
#include <thread>

namespace {

constexpr const char* kLargePicture = "eff_ui_ct_result_grade.page.png"; // read on a worker
constexpr const char* kSmallPicture = "button_close.png";                // read at once

class WholeDrawingTest : public EngineTest {
protected:
    WholeDrawingTest() : display(openTestDisplay()) {}

    /// A branch of a small picture and, in front of it, a large one.
    Node* addBranch(bool whole) {
        auto* branch = add<Node>();
        branch->setDrawnWhole(whole);
        branch->addChild(create<Sprite>(kSmallPicture));
        auto* large = create<Sprite>(kLargePicture);
        large->setScale(0.2f);
        branch->addChild(large);
        branch->setPosition(winSize().center());
        return branch;
    }

    bool showsSmall() const { return display->frameShows(Texture::get(kSmallPicture)); }
    bool showsLarge() const { return display->frameShows(Texture::get(kLargePicture)); }

    std::unique_ptr<Display> display;
};

} // namespace

TEST_F(WholeDrawingTest, ABranchDrawnWholeWaitsForItsLargePictureAndThenDrawsAsAnyOther) {
    addBranch(true);
    display->prepareFrame();
    ASSERT_TRUE(Texture::get(kLargePicture)->isBeingRead()) << "too small to show the wait";
    EXPECT_FALSE(showsSmall()) << "nothing of it while its large picture is read";
    // At most 600 rounds of 10 milliseconds, so about six seconds of sleep, before the checks
    // below decide.
    for (int frame = 0; frame < 600 && Texture::get(kLargePicture)->isBeingRead(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10)); // as a frame's time lets the workers on
        display->prepareFrame();
        // Asked again because the reading may have ended within this very frame, and then the
        // branch may already show.
        if (Texture::get(kLargePicture)->isBeingRead()) {
            EXPECT_FALSE(showsSmall()) << frame;
        }
    }
    display->prepareFrame();
    EXPECT_TRUE(showsSmall());
    EXPECT_TRUE(showsLarge());

    // Once shown, it no longer waits for what comes later.
    auto* later = create<Sprite>("eff_ui_boxopen.page.png");
    later->setScale(0.2f);
    // The branch was the last child added to the scene, so this puts a new, unread picture into
    // the same branch.
    scene->getChildren().back()->addChild(later);
    display->prepareFrame();
    EXPECT_TRUE(showsSmall());
}

TEST_F(WholeDrawingTest, AnyOtherBranchDrawsWhatItHasAtOnce) {
    addBranch(false);
    display->prepareFrame();
    EXPECT_TRUE(showsSmall());
    // Still being read in the first frame, without holding back the small picture beside it.
    EXPECT_FALSE(showsLarge());
}
