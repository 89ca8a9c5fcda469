/*
 * Pins down the order in which a popup turns its input off, reports to its delegate and leaves the
 * tree. A StepRecorder writes these steps down as lines, and the delegate adds what it sees from
 * inside the callback. Removal waits for the next frame, so the cases look both before and after a
 * step.
 */
#include "framework/Dialogs.h"
#include "platform/engine/Input.h"
#include "state/ObjectIds.h"
#include "support/ScreenTest.h"
#include "support/StepRecorder.h"

namespace {

using PopupProtocolTest = ScreenTest;

/// Reports the popup's state as its delegate hears it.
struct Witness : RecordingLayer {
    // The state is sampled during the callback, since afterwards it may have changed. The handle
    // is null if no popup was set or it has been destroyed, and then only the plain report is
    // kept.
    void popupCallback(int code, int value) override {
        RecordingLayer::popupCallback(code, value);
        if (popup) attachedAndTouchable.emplace_back(popup->getParent() != nullptr, popup->isTouchEnabled());
    }

    Handle<CommonPopup> popup;
    std::vector<std::pair<bool, bool>> attachedAndTouchable;
};

TEST_F(PopupProtocolTest, ADialogGoesOffReportsWhileStillAttachedAndLeavesAtTheNextStep) {
    ui::showNotice({screen, 1}, "Hello", ConfirmPopupType::Notice);
    StepRecorder rec;
    const Vec2 ok = hands::findLabel("OK")->getWorldBox().center();
    Input& input = Director::getInstance()->input();
    // Direct input runs no frame, which lets the lines be read between the report and the removal.
    input.touchBegan(0, ok);
    input.touchEnded(0, ok);
    EXPECT_EQ(rec.lines(), (Lines{"sound eff_popup_close.mp3", "dismiss ConfirmPopup", "popupCallback 1 0"}));
    hands::step();
    // The recorder keeps its earlier lines, so the first two appear again; the filter drops the
    // sound.
    EXPECT_EQ(rec.lines(StepRecorder::Popup),
              (Lines{"dismiss ConfirmPopup", "popupCallback 1 0", "remove ConfirmPopup"}));
    EXPECT_EQ(screen->getChildrenCount(), 0u);
}

// With close the delegate sees an attached popup that no longer takes touches, {true, false}; with
// reportAndClose it still takes them, {true, true}.
TEST_F(PopupProtocolTest, APopupThatReportsFirstStillTakesInputWhileItsDelegateHears) {
    auto* witness = add<Witness>();
    const auto open = [&] {
        auto* popup = ui::open<CommonPopup>(witness, witness, 1);
        witness->popup = popup;
        return popup;
    };

    StepRecorder rec;
    // Both popups are closed before any frame runs, so the two removals come together at the end.
    open()->close(5, 6);
    open()->reportAndClose(7, 8);
    hands::step();
    EXPECT_EQ(rec.lines(), (Lines{"dismiss CommonPopup", "popupCallback 5 6", "popupCallback 7 8",
                                  "dismiss CommonPopup", "remove CommonPopup", "remove CommonPopup"}));
    EXPECT_EQ(witness->attachedAndTouchable,
              (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}}));

    CommonPopup* popup = open();
    // The first report is final: the later calls, with codes 2 and 3, must not reach the delegate.
    popup->reportAndClose(1);
    popup->close(2);
    popup->reportAndClose(3);
    EXPECT_EQ(witness->reports.back(), (RecordingLayer::Report{1, 0}));
}

TEST_F(PopupProtocolTest, ARevealTellsItsOpenerBeforeItGoes) {
    ui::reveal({screen, 1}, {ObjectId::StarterDish});
    // Just over the second a reveal waits, so the tap below ends it. The recorder starts
    // afterwards and sees only the ending.
    hands::wait(1.1);
    StepRecorder rec;
    hands::tap({20, 20});
    hands::step();
    EXPECT_EQ(rec.lines(StepRecorder::Popup),
              (Lines{"popupCallback 0 0", "dismiss OpenEventPopup", "remove OpenEventPopup"}));
}

TEST_F(PopupProtocolTest, AButtonOfAnotherTagDoesNothing) {
    // The lambda must return nothing, because ASSERT_TRUE leaves it with a bare return. That ends
    // this one attempt, not the whole case.
    const auto tapRetagged = [](const std::string& caption, int tag) {
        Label* label = hands::findLabel(caption);
        ASSERT_TRUE(label) << caption << " has gone";
        auto* button = dynamic_cast<MenuItem*>(label->getParent());
        ASSERT_TRUE(button) << caption;
        button->setTag(tag);
        hands::tap(button);
    };
    ui::showNotice({screen, 1}, "Hello", ConfirmPopupType::Notice);
    // The second round finds the button by its caption again, so it also proves that the first tap
    // left the popup standing.
    for (const int tag : {2, 600})
        tapRetagged("OK", tag);
    EXPECT_EQ(screen->reports, Reports{});
    EXPECT_EQ(screen->getChildrenCount(), 1u);
}

} // namespace
