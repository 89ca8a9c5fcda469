/*
 * Opens the shared dialogs, talks, reveals and spotlights over a recording screen and works them
 * with taps and the back key. The screen is both the delegate, which collects pairs of code and
 * value in reports, and the layer beneath, whose touches and backKeys counters show input that
 * leaked through. What a dialog asks of the application goes to an installed FrameworkHost
 * instead. Talks and reveals run on time, so their cases alternate waits and taps.
 */
#include "framework/Dialogs.h"

#include "framework/FrameworkHost.h"
#include "framework/Icons.h"
#include "platform/engine/Input.h"
#include "support/ScreenTest.h"
#include "text/common.h"
#include "text/framework.h"

namespace {

// A point away from the dialogs' buttons: a tap here tests blocking, and in a talk or reveal it
// moves things on.
constexpr Vec2 kCorner{20, 20};

// Installs itself for as long as it lives, so its scope decides which popups reach it. Each call
// appends a word, which keeps order and repeats visible, as in "ad ad ".
struct NotingHost : FrameworkHost {
    NotingHost() { install(this); }
    ~NotingHost() override { install(nullptr); }
    void openStorePage() override { calls += "store "; }
    void exitGame() override { calls += "exit "; }
    void showInterstitialAds() override { calls += "ad "; }

    std::string calls;
};

using DialogsTest = ScreenTest;

TEST_F(DialogsTest, APopupBlocksWhatLiesUnderItReportsOnceAndGoes) {
    // The handle lets the end of the case ask whether the popup was really destroyed, which a raw
    // pointer could not tell.
    const Handle<ConfirmPopup> popup = ui::showNotice({screen, 1}, "Hello", ConfirmPopupType::Notice);
    hands::tap(kCorner);
    EXPECT_EQ(screen->touches, 0);

    const Vec2 ok = hands::findLabel("OK")->getWorldBox().center();
    // Feeding the input directly runs no frame between the taps, so the second one reaches a popup
    // that has reported but is still attached. It must not report again.
    Input& input = Director::getInstance()->input();
    for (int tap = 0; tap < 2; ++tap) { // both within one frame
        input.touchBegan(0, ok);
        input.touchEnded(0, ok);
    }
    EXPECT_EQ(popup->getParent(), screen);
    hands::wait(0.1);
    EXPECT_EQ(screen->reports, (Reports{{1, 0}}));
    EXPECT_FALSE(popup);
}

// An empty onOk means that OK neither reports nor closes, as with the update types, which open the
// store and stay. The value 42 pins down what a type outside the enum does: OK has no effect, but
// the back key still closes it.
TEST_F(DialogsTest, TheTypeDecidesWhatOkAndTheBackKeyDo) {
    using enum ConfirmPopupType;
    const struct {
        ConfirmPopupType type;
        Reports onOk;
        const char* hostCalls;
        bool closable;
    } cases[] = {
        {Notice, {{1, 0}}, "", true},         {ForcedUpdate, {}, "store ", true},
        {OptionalUpdate, {}, "store ", true}, {ReentryCause, {{1, 0}}, "", false},
        {FatalError, {}, "exit ", false},     {NoConnection, {{1, 0}}, "", false},
        {Info, {{1, 0}}, "", false},          {Banned, {{1, 0}}, "ad ad ", false},
        {Logout, {{1, 8}}, "", true},         {LogoutAgain, {{1, 9}}, "", true},
        {ConfirmPopupType{42}, {}, "", true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.type));
        // A new host for each type starts with an empty call list.
        const NotingHost host;
        ui::showNotice({screen, 1}, "Hello", expected.type);
        tapText("OK");
        // The exchange empties the reports as it reads them, so the back key check below starts
        // from nothing.
        EXPECT_EQ(std::exchange(screen->reports, {}), expected.onOk);
        EXPECT_EQ(host.calls, expected.hostCalls);
        EXPECT_EQ(screen->getChildrenCount(), expected.onOk.empty() ? 1 : 0);
        screen->removeAllChildren();

        ui::showNotice({screen, 1}, "Hello", expected.type);
        // The second popup is there for the back key alone. A closable type reports code 0 and the
        // others stay silent.
        hands::back();
        EXPECT_EQ(std::exchange(screen->reports, {}), (expected.closable ? Reports{{0, 0}} : Reports{}));
        screen->removeAllChildren();
    }
    // Even a type that refuses to close swallows the back key instead of handing it to the screen.
    EXPECT_EQ(screen->backKeys, 0);
}

TEST_F(DialogsTest, TheNoConnectionNoticeCanComeAgain) {
    // Both flags start set, as they are once the notice is up; if either outlived OK, the check
    // would fail.
    game->noConnectNotice = game->noConnectNoticeShown = true;
    ui::showNotice({screen, 1}, "Lost", ConfirmPopupType::NoConnection);
    tapText("OK");
    EXPECT_FALSE(game->noConnectNotice || game->noConnectNoticeShown);
}

TEST_F(DialogsTest, TheExitButtonCanBeRetaggedOrReplaced) {
    // The number given to openDialog comes back as the value of the report: back on this dialog
    // yields code 600 with 7, and OK on the next one code 0 with 8.
    ui::openDialog({screen, 1}, 7)->setExitButton(CommonPopup::kBackKeyFallbackTag, "Later");
    EXPECT_FALSE(hands::findLabel("Close"));
    hands::back();

    InfomationPopup* dialog = ui::openDialog({screen, 1}, 8);
    dialog->setText("Title", "Body");
    dialog->setExitButtonXButton();
    EXPECT_FALSE(hands::findLabel("Close"));
    tapText("OK");
    EXPECT_EQ(screen->reports, (Reports{{600, 7}, {0, 8}}));
}

// The price is set from the player's own gems, so both sides of the limit are met exactly: one gem
// too many offers no Buy, while a price equal to the purse does. Tapping the shortage button
// reports code 0, Buy reports the code 305 that was passed in, and both carry the value 2.
TEST_F(DialogsTest, BuyIsOfferedOnlyToAPlayerWhoCanPay) {
    const int64_t gems = UserInventory::getInstance()->getUserMoney(MoneyType::Gem);
    ui::askToPay({screen, 1}, "One more?", {MoneyType::Gem, gems + 1}, 305, 2);
    EXPECT_FALSE(hands::findLabel(tr(Text::Buy)));
    tapText("Not enough gems");
    ui::askToPay({screen, 1}, "One more?", {MoneyType::Gem, gems}, 305, 2);
    tapText(tr(Text::Buy));
    EXPECT_EQ(screen->reports, (Reports{{0, 2}, {305, 2}}));
}

// A tap 100 points to the side reports nothing, and after two more taps there is exactly one
// report. None of the three reaches the screen.
TEST_F(DialogsTest, TheSpotlightTakesOnlyItsTarget) {
    const Vec2 target{300, 500};
    ui::spotlight({screen, 1}, target, 109, 201);
    hands::tap(target + Vec2{100, 0});
    EXPECT_EQ(screen->reports, Reports{});
    hands::tap(target + Vec2{99, 0});
    EXPECT_EQ(screen->touches, 0);
    hands::tap(target);
    EXPECT_EQ(screen->reports, (Reports{{201, 0}}));
    // The spotlight is still attached under its tag after reporting, so its opener has to take it
    // away.
    EXPECT_TRUE(screen->getChildByTag(109));
}

TEST_F(DialogsTest, TapsFinishALineAndThenStartTheNext) {
    auto* talk = ui::open<DialogueLayer>(screen, screen, 1);
    talk->setBoxPostion({320, 150});
    talk->notify = true;
    talk->returnValue = 408;
    for (int line = 0; line < 3; ++line)
        talk->addTalk(talkSpeaker::Chef, ObjectId::StarterDish);
    talk->startTalk();

    for (int line = 0; line < 3; ++line) {
        EXPECT_FALSE(hands::findLabel(tr(ObjectId::StarterDish)));
        hands::tap(kCorner);
        EXPECT_TRUE(hands::findLabel(tr(ObjectId::StarterDish)));
        hands::tap(kCorner);
    }
    EXPECT_EQ(screen->reports, (Reports{{101, 2}, {101, 3}, {100, 408}}));
    EXPECT_EQ(screen->getChildrenCount(), 0);
}

// A villager talks in the figure that the truck's visitors have, which the app around the framework makes.
TEST_F(DialogsTest, AVillagerSpeaksAsOneOfTheTrucksVisitors) {
    struct VisitorHost : FrameworkHost {
        VisitorHost() { install(this); }
        ~VisitorHost() override { install(nullptr); }
        Node* makeVisitorFigure(int npcId, float scale) override {
            asked.emplace_back(npcId, scale);
            return create<Node>();
        }
        std::vector<std::pair<int, float>> asked;
    } host;
    auto* talk = ui::open<DialogueLayer>(screen, screen, 1);
    talk->setNpc(talkSpeaker::Chef);
    // The chef needs no figure from the host, so just the villager's id is recorded, at scale 2.
    talk->setNpc(10040003);
    EXPECT_EQ(host.asked, (std::vector<std::pair<int, float>>{{10040003, 2.0f}}));
    const Node* figure = talk->talkBox->getChildByTag(0);
    ASSERT_TRUE(figure);
    // The figure is placed by the top edge of the box, 50 below it, and its negative order puts it
    // behind siblings of order 0.
    EXPECT_EQ(figure->getPosition(), (Vec2{80, talk->talkBox->getHeight() - 50}));
    EXPECT_EQ(figure->getLocalZOrder(), -1);
}

// The button sits exactly where the taps land. A menu takes touches on its own, so the screen's
// counter would not show a leak to it.
TEST_F(DialogsTest, ATalkKeepsEveryTouchFromWhatLiesBeneath) {
    int pressed = 0;
    auto* menu = ui::addMenu(screen, 0);
    ui::addButton(menu, "button_close.png", kCorner, [&](MenuItem*) { ++pressed; });
    ui::startTalk({screen, 1}, 0, 408);
    for (int tap = 0; tap < 4; ++tap)
        hands::tap(kCorner);
    EXPECT_EQ(pressed, 0);
}

// Text shrinks when it does not fit, so a displayed size equal to the full 26 proves that the line
// fits.
TEST_F(DialogsTest, EveryTalkLineFitsItsBoxAtFullSizeInEveryLanguage) {
    constexpr int kFirstLine = 10150001;
    constexpr float kTalkSize = 26;
    for (int language = 0; language < languageType::Count; ++language) {
        TextData::getInstance()->setCurrentLang(language);
        auto* talk = ui::open<DialogueLayer>(screen, screen, 1);
        // The label is the first child of the talk box; several cases here rely on that position.
        const auto* label = dynamic_cast<Label*>(talk->talkBox->getChildren().front());
        // The walk stops at the first number without text, so a gap in the numbering would leave
        // the lines after it unchecked.
        for (int line = kFirstLine; TextData::getInstance()->hasText(line); ++line) {
            // The last argument shows the whole line at once, so it is the full text that gets
            // measured.
            talk->setString(tr(line), 0, true);
            EXPECT_EQ(label->getDisplayedFontSize(), kTalkSize)
                << line << " in " << TextData::getColumn(language) << ": " << tr(line);
        }
        talk->removeFromParent();
    }
}

TEST_F(DialogsTest, AnUnframedTalkKeepsItsWordsWhereAFramedOneHasThem) {
    auto* talk = ui::open<DialogueLayer>(screen, screen, 1);
    // Hiding the box makes it transparent and leaves the label in place and findable.
    talk->hideBox();
    const auto* label = dynamic_cast<Label*>(talk->talkBox->getChildren().front());
    EXPECT_EQ(label->getPosition(), (Vec2{30, 30}));
    EXPECT_EQ(talk->talkBox->getOpacity(), 0);
}

TEST_F(DialogsTest, TheTypewriterShowsWholeCharactersAndSurvivesACutOne) {
    auto* talk = ui::open<DialogueLayer>(screen, screen, 1);
    const auto* label = dynamic_cast<Label*>(talk->talkBox->getChildren().front());
    // In UTF-8 these characters take one, two and three bytes, and the final byte opens a
    // three-byte character whose rest is missing. The typewriter must step by whole characters and
    // still must not read past the end on the cut one.
    talk->setString("aß한\xE6", 0.05f, false);
    std::vector<std::string> seen;
    // A text is noted only when it differs from the last, so the list holds the stages and not the
    // frames.
    for (int frame = 0; frame < 60; ++frame, hands::step())
        if (seen.empty() || seen.back() != label->getString()) seen.push_back(label->getString());
    EXPECT_THAT(seen, testing::ElementsAre("", "a", "aß", "aß한", "aß한\xE6"));
    EXPECT_TRUE(talk->talkBox->getChildren().back()->isVisible());
}

// Neither call reports before it returns, so an opener is not called back while it is still
// opening. The two endings may then come in either order.
TEST_F(DialogsTest, AnEmptyTalkOrRevealEndsAtTheNextTick) {
    ui::startTalk({screen, 1}, -5, 408);
    ui::reveal({screen, 1}, {});
    EXPECT_EQ(screen->reports, Reports{});
    hands::wait(0.1);
    EXPECT_THAT(screen->reports, testing::UnorderedElementsAre(std::pair(100, 408), std::pair(0, 0)));
    EXPECT_EQ(screen->getChildrenCount(), 0);
}

// A tap after 0.8 seconds is too early and changes nothing; 0.3 later, at 1.1, the second is over
// and the tap moves on. The id without an icon must take its turn like the other, and the one
// report comes after both.
TEST_F(DialogsTest, ARevealWaitsASecondForEachThing) {
    constexpr int kWithoutIcon = ObjectId::FirstAchievement;
    ui::reveal({screen, 1}, {ObjectId::StarterDish, kWithoutIcon});
    for (int id : {ObjectId::StarterDish, kWithoutIcon}) {
        hands::wait(0.8);
        hands::tap(kCorner);
        EXPECT_TRUE(hands::findLabel(tr(id)));
        EXPECT_EQ(screen->reports, Reports{});
        hands::wait(0.3);
        hands::tap(kCorner);
    }
    EXPECT_EQ(screen->reports, (Reports{{0, 0}}));
    EXPECT_EQ(screen->touches, 0);
}

} // namespace

TEST_F(DialogsTest, CaptionsThatRunLongShrinkInGermanAndSpanish) {
    // Takes the size of the button's first label. A button without one gives 0, which matches no
    // expected size.
    const auto captionSize = [](Node* button) {
        for (Node* child : button->getChildren())
            if (auto* caption = dynamic_cast<Label*>(child)) return caption->getFontSize();
        return 0.0f;
    };
    struct Case {
        int language;
        float sell, sort, shortage, other;
    };
    for (const Case& expected :
         {Case{languageType::English, 20, 24, 26, 26}, Case{languageType::German, 17, 17, 18, 26},
          Case{languageType::Spanish, 18, 20, 20, 26}, Case{languageType::Japanese, 24, 24, 26, 26}}) {
        // Captions are sized when a button is built, so the language has to change before the
        // calls below.
        TextData::getInstance()->setCurrentLang(expected.language);
        EXPECT_EQ(captionSize(GameUtil::getSellButtonSprite(Text::Sort)), expected.sell);
        EXPECT_EQ(captionSize(GameUtil::getSortingButtonSprite()), expected.sort);
        InfomationPopup* dialog = ui::openDialog({screen, 1}, 0);
        EXPECT_EQ(captionSize(dialog->addButton(1, DialogButtonStyle::Dimmed, Text::NotEnoughGems, 0, 26)),
                  expected.shortage);
        // Same style and same requested 26 as the button above, yet Buy keeps its size in all four
        // languages: the shrinking goes by the caption, not the style. The shortage text drops to
        // 18 in German and 20 in Spanish.
        EXPECT_EQ(captionSize(dialog->addButton(2, DialogButtonStyle::Dimmed, Text::Buy, 0, 26)),
                  expected.other);
    }
}
