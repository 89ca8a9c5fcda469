/*
 * Follows one rename from the typed name to the popup's removal and compares the whole recorded
 * sequence, so a step that changes place fails the test. The device and the frames are moved on by
 * hand until the layer that opened the popup has its report.
 */
#include "platform/engine/EditBox.h"
#include "shell/NicknamePopup.h"
#include "state/StateTest.h"
#include "support/ScreenTest.h"
#include "support/StepRecorder.h"
#include "text/common.h"

namespace {

using RenameTest = StateTest;

TEST_F(RenameTest, OnlyOkChecksTheNameAndARenameIsSavedAndReportedBeforeThePopupGoes) {
    signIn();
    auto* opener = add<RecordingLayer>();
    const Handle<NicknamePopup> popup =
        ui::open<NicknamePopup>(opener, opener, 10, NicknamePopup::FirstNamed);
    EditBox* box = nullptr;
    for (Node* node : hands::visibleNodes())
        if (auto* found = dynamic_cast<EditBox*>(node)) box = found;
    ASSERT_TRUE(box);
    hands::tap(box);
    ASSERT_TRUE(hands::type("Chefy"));

    StepRecorder rec;
    auto* ok = dynamic_cast<MenuItem*>(hands::findLabel(tr(Text::Confirm))->getParent());
    ASSERT_TRUE(ok);
    ok->setTag(2); // a button of another tag does nothing
    hands::tap(ok);
    device.pump();
    hands::step();
    EXPECT_TRUE(popup->isTouchEnabled()) << "no check began";
    ok->setTag(1);
    hands::tap(ok);
    // The loop ends at the first report. The limit of ten frames makes a report that does not come
    // fail below instead of hanging.
    for (int frame = 0; frame < 10 && opener->reports.empty(); ++frame) {
        device.pump();
        hands::step();
    }
    // The expected steps go on after the report to the popup's removal, so one more frame is run.
    hands::step();
    EXPECT_EQ(opener->reports, (std::vector<RecordingLayer::Report>{{NicknamePopup::FirstNamed, 0}}));
    EXPECT_EQ(rec.lines(), (Lines{"set user/uid/nickname \"Chefy\"", "set nickList/uid \"Chefy\"",
                                  "update _nick {\"Chefy\":\"" + database->getUid() + "\"}",
                                  "popupCallback 801 0", "dismiss NicknamePopup", "remove NicknamePopup"}));
}

} // namespace
