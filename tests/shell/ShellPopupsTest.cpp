/*
 * Opens the language and advert popups on the test screen and reads back the stored language, the
 * running scene and the recorded popup steps. The steps are compared in order, because both popups
 * dismiss and report but not in the same sequence.
 */
#include "ShellTest.h"
#include "shell/PelmorGamePopup.h"
#include "shell/SelectLanguagePopup.h"
#include "state/SettingKeys.h"
#include "support/StepRecorder.h"

namespace {

using ShellPopupsTest = ShellTest;

TEST_F(ShellPopupsTest, OnlyTheLanguagesAndTheCloseActOnTheLanguagePopup) {
    Settings::getInstance()->remove(SettingKey::Language);
    ui::open<SelectLanguagePopup>(screen, screen, 10);
    auto* english = dynamic_cast<MenuItem*>(hands::findLabel("English")->getParent());
    ASSERT_TRUE(english);
    StepRecorder rec;
    for (const int tag : {1, 2, 10, 11, 600}) {
        // One button is given each tag in turn, so the tag alone decides what a tap does.
        english->setTag(tag);
        hands::tap(english);
        // The setting was removed above, so getting the fallback of -9 back means that the tap
        // stored nothing.
        EXPECT_EQ(Settings::getInstance()->getInt(SettingKey::Language, -9), -9) << tag;
    }
    EXPECT_EQ(hands::sceneName(), "CommonScene");
    EXPECT_EQ(rec.lines(StepRecorder::Popup), Lines{});

    english->setTag(4);
    hands::tap(english);
    EXPECT_EQ(Settings::getInstance()->getInt(SettingKey::Language, -9), languageType::English);
    EXPECT_EQ(hands::sceneName(), "GameScene");
    EXPECT_EQ(rec.lines(StepRecorder::Popup), Lines{})
        << "a new language rebuilds the scene and tells nobody";
}

TEST_F(ShellPopupsTest, TheLanguagePopupGoesBeforeItReportsAndTheAdvertAfter) {
    StepRecorder rec;
    ui::open<SelectLanguagePopup>(screen, screen, 10);
    hands::back();
    ui::open<PelmorGamePopup>(screen, screen, 10);
    hands::back();
    EXPECT_EQ(rec.lines(StepRecorder::Popup),
              (Lines{"dismiss SelectLanguagePopup", "popupCallback 0 0", "remove SelectLanguagePopup",
                     "popupCallback 0 0", "dismiss PelmorGamePopup", "remove PelmorGamePopup"}));
    EXPECT_EQ(screen->getChildrenCount(), 0u);
}

} // namespace
