/*
 * Checks on a test display that the contest help never shows its arrow without its frame: it opens
 * the popup, then prepares one frame after another until the large picture has been read.
 */
#include "contest/ContestTutorialPopup.h"
#include "platform/engine/Display.h"
#include "platform/engine/Texture.h"
#include "support/ScreenTest.h"
#include "support/TestDisplay.h"

#include <chrono>
#include <thread>

namespace {
class ContestHelpShowing : public ScreenTest {};
} // namespace

// The help's frame is too large to read within a frame: until it is in, nothing of the popup shows.
TEST_F(ContestHelpShowing, TheContestHelpShowsItsFrameWithItsFirstPicturesOrNothingOfIt) {
    const std::unique_ptr<Display> display = openTestDisplay();
    ui::open<ContestTutorialPopup>(commonScene, screen, 10);
    const Texture* frame = Texture::get("popup_ct_tuto.png");
    const Texture* arrow = Texture::get("ui_ct_tuto_arrow.png");

    display->prepareFrame();
    EXPECT_TRUE(frame->isBeingRead()) << "the frame is read on a worker, or this shows nothing";
    EXPECT_FALSE(display->frameShows(arrow));
    // Gives the read at least 600 * 10 ms = 6 seconds. Comparing both pictures in each pass
    // catches an arrow that is ahead for even a single frame.
    for (int shown = 0; shown < 600 && !display->frameShows(frame); ++shown) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        display->prepareFrame();
        EXPECT_EQ(display->frameShows(arrow), display->frameShows(frame)) << "frame " << shown;
    }
    EXPECT_TRUE(display->frameShows(frame));
}
