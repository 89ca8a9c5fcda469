/*
 * Takes a player's start through the logo, title, re-entry and prologue, with the popups met on
 * the way, against an activity whose answers the tests set. Game state such as versions, village
 * and sign-in state is written before a scene is created, because the scene is expected to show
 * it. Time moves only by wait, step or a direct update, which lets the tests look just before and
 * just after a limit.
 */
#include "ShellTest.h"
#include "framework/SoundManager.h"
#include "shell/LogoScene.h"
#include "shell/NicknamePopup.h"
#include "shell/OptionPopup.h"
#include "shell/PelmorGamePopup.h"
#include "shell/PrologueScene.h"
#include "shell/TermsPopup.h"
#include "shell/TitleScene.h"
#include "shell/TitleTempScene.h"
#include "state/SettingKeys.h"
#include "text/common.h"
#include "text/shell.h"

namespace {

struct StartUpTest : ShellTest {
    static bool shows(int text) {
        // Line breaks in the translated text become spaces before the search, so a text of several
        // lines is looked up as one.
        std::string words = tr(text);
        std::ranges::replace(words, '\n', ' ');
        return hands::findLabel(words);
    }
    static void tapPicture(const std::string& picture, size_t index = 0) {
        // With fewer pictures than the index asks for, at() throws, so a missing picture fails the
        // test instead of tapping something undefined.
        hands::tap(hands::findPictures(picture).at(index));
    }
};

TEST_F(StartUpTest, RecordsThatComeAfterALostNetworkStillLeadToTheTitle) {
    auto* logo = add<LogoLayer>();
    logo->setLogoLayerState(LogoLayer::State::AwaitingRecords);
    activity.answers["getNetworkState"] = false;
    hands::wait(2.1);
    EXPECT_TRUE(shows(Text::NoNetwork));

    activity.answers["getNetworkState"] = true;
    hands::wait(3);
    EXPECT_EQ(hands::sceneName(), "CommonScene") << "the logo does not ask again";
    scene->walk([](Node& node) {
        const auto* picture = dynamic_cast<Sprite*>(&node);
        if (picture && picture->getTexture()->name() == "pelmor_logo.png") {
            EXPECT_EQ(picture->getOpacity(), 0) << "the logo has faded and stays so";
        }
    });
    // The records' arrival is played by calling the handler directly. It must still lead on
    // although the wait has already ended in the no-network message.
    logo->userDataComplete();
    hands::wait(0.1);
    EXPECT_EQ(hands::sceneName(), "TitleScene");
}

TEST_F(StartUpTest, TheSignInButtonsAnswerAgainAfterEveryFailure) {
    game->loginState = LoginState::Pending;
    run(create<TitleScene>());

    activity.answers["getNetworkState"] = false;
    tapText(tr(Text::SignInFacebook));
    EXPECT_TRUE(shows(Text::NoNetwork));
    tapText("OK");

    activity.answers["getNetworkState"] = true;
    tapText(tr(Text::SignInFacebook));
    // The second tap comes while the first sign-in is unanswered and must not reach the activity,
    // hence one call below.
    tapText(tr(Text::SignInFacebook));
    EXPECT_EQ(activity.take("loginFacebook").size(), 1u) << "one sign-in at a time";

    activity.answers["getNetworkState"] = false;
    // The token arrives after the network has gone, so the sign-in cannot go on. The flag must be
    // cleared all the same, or the buttons would stay dead.
    java::natives().nativeGoogleLoginSuccess("token");
    EXPECT_FALSE(game->loginInProgress);
}

TEST_F(StartUpTest, TheTitleOffersWhatTheSignInStateAllows) {
    struct Case {
        int loginState;
        bool buttons, hint;
    };
    // Buttons and start hint exclude each other: state 0 gives the buttons, state 2 the hint, and
    // states 1 and 3 neither.
    for (const Case& c :
         {Case{0, true, false}, Case{1, false, false}, Case{2, false, true}, Case{3, false, false}}) {
        game->loginState = static_cast<LoginState>(c.loginState);
        run(create<TitleScene>());
        EXPECT_EQ(hands::findLabel(tr(Text::SignInGuest)) != nullptr, c.buttons) << c.loginState;
        EXPECT_EQ(!hands::findPictures("ui_title_txt_start.png").empty(), c.hint) << c.loginState;
    }
}

TEST_F(StartUpTest, NoticeAndUpdatesGoByTheVersion) {
    struct Case {
        int noticeBelow, forced, optional;
        bool notice, required, available;
    };
    game->noticeText = "Soup is free today";
    // The activity reports version 10, and a limit counts only when it is above that: 10 asks for
    // nothing, 11 does. A notice limit of 0 is the exception and still shows the notice, while 9
    // hides it. In the last case both updates apply and only the required one is shown.
    for (const Case& c : {Case{0, 0, 0, true, false, false}, Case{10, 10, 10, false, false, false},
                          Case{11, 0, 11, true, false, true}, Case{9, 11, 11, false, true, false}}) {
        game->noticeShowVersion = c.noticeBelow;
        game->forcedUpdateVersion = c.forced;
        game->optionalUpdateVersion = c.optional;
        run(create<TitleScene>());
        EXPECT_EQ(hands::findLabel(game->noticeText) != nullptr, c.notice);
        EXPECT_EQ(shows(Text::UpdateRequired), c.required);
        EXPECT_EQ(shows(Text::UpdateAvailable), c.available);
    }
}

TEST_F(StartUpTest, TheLandscapeNeverLeavesAGap) {
    struct Village {
        const char* scenery;
        const char* road;
    };
    int type = VillageType::Home;
    for (const Village village :
         {Village{"", "bg06.png"}, Village{"hallow_", "bg06.png"}, Village{"snow_", "snow_bg06.png"},
          Village{"spring_", "bg06.png"}, Village{"summer_", "summer_bg06.png"}}) {
        // The type counts up with the loop, so the villages in the list must stand in the order of
        // the VillageType values.
        GameData::setVillageType(type++);
        run(create<TitleScene>());
        for (int second = 0; second < 30; ++second) {
            hands::wait(1);
            for (int layer = 1; layer <= 6; ++layer) {
                float covered = 0;
                // Layers 1 to 5 take the village's prefix, as in "hallow_bg03.png". The road is
                // named separately because some villages with a prefix use the plain "bg06.png".
                const std::string picture =
                    layer < 6 ? formatText("%sbg0%d.png", village.scenery, layer) : village.road;
                scene->walk([&](Node& node) {
                    const auto* copy = dynamic_cast<Sprite*>(&node);
                    if (copy && copy->getTexture()->name() == picture)
                        covered += copy->getWorldBox().intersection({Vec2{}, winSize()}).width;
                });
                // The visible widths of a picture's copies must add up to the window's width, less
                // 0.1 for float rounding. The assertion ends the test at the first gap, as up to
                // 900 checks could otherwise repeat it.
                ASSERT_GE(covered, winSize().width - 0.1f) << picture << " at " << second;
            }
        }
    }
}

TEST_F(StartUpTest, TheTruckOnTheRoadWearsItsLevelsOrItsEventsSkin) {
    constexpr int plain = Landscape::Look::kDefaultWagon;
    struct Case {
        int skin, level, wagon;
    };
    // Skin 0 follows the level, with wagon = level + 1, so level 2 gives 3 and level 0 gives 1.
    // Skins 1 to 3 give 5 to 7, but skin 4 gives 9, not 8. The unknown skins 5 and -1 fall back to
    // the default wagon.
    for (const Case& truck : {Case{0, 2, 3}, Case{0, 0, 1}, Case{1, 2, 5}, Case{2, 2, 6}, Case{3, 2, 7},
                              Case{4, 2, 9}, Case{5, 2, plain}, Case{-1, 2, plain}}) {
        game->setUserDataInt(UserDataKey::TruckSkin, truck.skin);
        game->setUserDataInt(UserDataKey::TruckLevel, truck.level);
        EXPECT_EQ(Landscape::playersLook().wagon, truck.wagon) << truck.skin << " " << truck.level;
    }
}

TEST_F(StartUpTest, TheReasonForReEntryStaysForTwoSecondsAndIsToldOnce) {
    game->resetNotice = true;
    run(create<TitleTempScene>());
    hands::wait(1.5);
    tapText("OK");
    EXPECT_TRUE(shows(Text::ProgressReset));
    // This brings the total to 2.1 seconds, so the same tap that was ignored at 1.5 now closes the
    // message.
    hands::wait(0.6);
    tapText("OK");
    EXPECT_FALSE(shows(Text::ProgressReset));

    game->queueEvent(dataEventCode::UserDataComplete);
    hands::wait(0.5);
    EXPECT_EQ(hands::sceneName(), "TitleTempScene") << "without a tap nothing goes on";

    // The first entry has used up the reset notice, so the second one gives the other reason.
    run(create<TitleTempScene>());
    EXPECT_TRUE(shows(Text::OtherDevice));
}

TEST_F(StartUpTest, TheReEntryLeavesOnTheTickAfterTheRecordsAreBack) {
    run(create<TitleTempScene>());
    hands::wait(2.1);
    tapText("OK");
    hands::tap(Vec2{winSize().width / 2, winSize().height / 2});
    // No read may be outstanding when the event is handled, or the records would not count as
    // complete.
    game->pendingReads.clear();
    game->queueEvent(dataEventCode::UserDataComplete);
    // The first frame takes in the event and must leave the scene in place; the change comes with
    // the second.
    hands::step();
    EXPECT_EQ(hands::sceneName(), "TitleTempScene");
    hands::step();
    EXPECT_EQ(hands::sceneName(), "PrologueScene") << "a new player";
}

TEST_F(StartUpTest, TheReEntryTakesTapsOnlyAfterMoreThanTwoSeconds) {
    auto* layer = add<TitleTempLayer>();
    const auto hintShown = [] { return !hands::findPictures("ui_title_txt_start.png").empty(); };
    // Calling update directly gives exact times: four halves make exactly 2.0 in a float, so this
    // tests the limit itself, and the fifth call makes 2.5.
    for (int frame = 0; frame < 4; ++frame)
        layer->update(0.5f);
    EXPECT_FALSE(hintShown()) << "two seconds are not yet more than two";
    EXPECT_FALSE(layer->isTouchListening());
    layer->update(0.5f);
    EXPECT_TRUE(hintShown());
    EXPECT_TRUE(layer->isTouchListening());
}

TEST_F(StartUpTest, ASecondPrologueOnlyTopsUpTheDishes) {
    UserInventory* inventory = UserInventory::getInstance();
    grantStartingStock();
    grantStartingStock();
    EXPECT_EQ(inventory->getItemCnt(ObjectId::StarterDish), 3);
    inventory->removeItem(ObjectId::StarterDish, 1);
    // A grant adds three dishes when fewer than three are held; it does not fill up to three. The
    // second grant found 3 and added none, while this one finds 2 and makes 5. The starting hero
    // is not given again by any of the three grants.
    grantStartingStock();
    EXPECT_EQ(inventory->getItemCnt(ObjectId::StarterDish), 5);
    ASSERT_EQ(game->heroes.size(), 1u);
    EXPECT_GT(game->heroes[0].atk, 0);
}

TEST_F(StartUpTest, TheTermsNeedBothTicks) {
    ui::open<TermsPopup>(screen, screen, 10, TitleLayer::Start);
    // A tick can be taken back: the rounds leave the first box ticked, then none, then the second,
    // and agreeing must fail each time. The "off" picture of a ticked box is still found, so index
    // 0 stays the first box and 1 the second.
    for (size_t box : {0, 0, 1}) {
        tapPicture("checkbox_terms_off.png", box);
        tapText(tr(Text::TermsAgree));
    }
    tapPicture("button_terms_info.png");
    // The back key must leave the popup open and unreported, since the missing box is ticked in it
    // next.
    hands::back();
    EXPECT_EQ(activity.take("openURL").size(), 1u);
    EXPECT_EQ(screen->reports, Reports{});

    tapPicture("checkbox_terms_off.png", 0);
    tapText(tr(Text::TermsAgree));
    EXPECT_EQ(screen->reports, (Reports{{1, 1004}}));
    EXPECT_EQ(Settings::getInstance()->getInt(SettingKey::TermsAgreed), 1);
}

TEST_F(StartUpTest, TheAdvertLeadsToTheEditionOfTheLanguage) {
    ui::open<PelmorGamePopup>(screen, screen, 10);
    tapText("Get it now!");
    EXPECT_EQ(activity.take("openStorePelmorGame"), Calls{"com.pelmor.ember2global"});

    TextData::getInstance()->setCurrentLang(languageType::Korean);
    // The language picks the package name, and this answer picks the call: an installed game is
    // opened, one that is not is looked up in the store.
    activity.answers["isInstallPelmorGame"] = 1;
    ui::open<PelmorGamePopup>(screen, screen, 10);
    tapText("지금받기!");
    EXPECT_EQ(activity.take("openPelmorGame"), Calls{"com.pelmor.ember2"});
}

TEST_F(StartUpTest, ATouchBetweenTheVolumeKnobsMovesOnlyTheMusic) {
    SoundManager* sound = SoundManager::getInstance();
    ui::open<OptionPopup>(screen, screen, 10);
    const std::vector<Sprite*> knobs = hands::findPictures("gauge_button.png");
    ASSERT_EQ(knobs.size(), 2u);
    const Vec2 music = knobs[0]->getWorldBox().center();
    const Vec2 effects = knobs[1]->getWorldBox().center();
    const Vec2 between = (music + effects) / 2;

    // The midpoint is within reach of both knobs, and the music's is taken first. The track is 400
    // points long, so 200 to the left take the music from 100 to 50.
    hands::drag(between, between - Vec2{200, 0});
    EXPECT_EQ(sound->getSoundVolume(VolumeKind::Music), 50);
    EXPECT_EQ(sound->getSoundVolume(VolumeKind::Effects), 100);

    hands::drag(effects, effects - Vec2{100, 0});
    EXPECT_EQ(sound->getSoundVolume(VolumeKind::Effects), 75) << "alone, the effects' knob is picked up";

    // The knob has moved, so its place is read again. The track starts at 180, which puts 75 % at
    // 480, and 101 points to the left give the 379 in the message.
    const Vec2 moved = knobs[1]->getWorldBox().center();
    hands::drag(moved, moved - Vec2{101, 0});
    EXPECT_EQ(sound->getSoundVolume(VolumeKind::Effects), 49) << "(379 - 180) * 100 / 400, cut";

    // The music knob stands at 380 for 50 %. The grip is 50 points off in height only, so moving
    // 40 to the right gives 420, and (420 - 180) * 100 / 400 = 60.
    const Vec2 edge = knobs[0]->getWorldBox().center() + Vec2{0, 50};
    hands::drag(edge, edge + Vec2{40, 0});
    EXPECT_EQ(sound->getSoundVolume(VolumeKind::Music), 60) << "a touch 50 points away takes the knob";
}

TEST(NicknameTest, RefusesWhatCannotBeAKey) {
    // checkNick returns true for a name it refuses. Besides the punctuation these are control
    // characters, tab and 0x7f. The letters outside ASCII below must pass, so their UTF-8 bytes
    // may not be taken for control characters where char is signed.
    for (const char* name : {"a.b", "a/b", "$", "#1", "[x", "x]", "a\tb", "a\x7f"})
        EXPECT_TRUE(NicknamePopup::checkNick(name)) << name;
    for (const char* name : {"Chef", " two words ", "Küche", "요리사"})
        EXPECT_FALSE(NicknamePopup::checkNick(name)) << name;
}

} // namespace
