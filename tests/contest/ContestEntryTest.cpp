/*
 * Exercises the way into the contest: the ticket timer, the picking of heroes, the popup while no
 * boss is known, and the ranking. The fixture signs in and puts a recording layer into a running
 * CommonScene; hold sets the stock of tickets and the clock, and open shows the popup and runs it
 * for three frames. Tests then look at labels, pictures and recorded steps.
 */
#include "contest/ContestHeroSelectPopup.h"
#include "contest/ContestRankPopup.h"
#include "framework/CommonScene.h"
#include "platform/engine/Audio.h"
#include "state/SettingKeys.h"
#include "state/StateTest.h"
#include "support/ScreenTest.h"
#include "support/StepRecorder.h"
#include "text/contest.h"
#include "village/ContestTickets.h"

namespace {

constexpr int64_t kNow = 900'000'000'000;

class ContestEntryTest : public StateTest {
protected:
    ContestEntryTest() {
        signIn();
        data->loginState = LoginState::Finished;
        Settings::getInstance()->setBool(SettingKey::ContestTutorial, true);
        run(create<CommonScene>());
        hall = add<RecordingLayer>();
    }

    // addMoney takes a difference, so the present stock is subtracted first: with 2 held, asking
    // for 1 adds -1. The timer is given the start of the running period, not its end.
    void hold(int64_t tickets, int64_t periodStartedAgoMs) {
        inventory->addMoney(MoneyType::ContestTicket,
                            tickets - inventory->getUserMoney(MoneyType::ContestTicket));
        data->setTimerDueTime(TimerId::ContestTicket, kNow - periodStartedAgoMs);
        data->serverTime = kNow;
    }

    Handle<ContestHeroSelectPopup> open() {
        auto* popup = ui::open<ContestHeroSelectPopup>(hall, hall, 0);
        for (int frame = 0; frame < 3; ++frame) {
            device.pump();
            hands::step();
        }
        return popup;
    }

    int64_t tickets() const { return inventory->getUserMoney(MoneyType::ContestTicket); }

    RecordingLayer* hall = nullptr;
};

TEST_F(ContestEntryTest, TheTicketComesWithTheLastWholeSecondOfItsPeriod) {
    hold(1, kTicketPeriodMs - 500);
    open();
    EXPECT_EQ(tickets(), 2);
    // The new period starts at the exact end of the old one: kNow - (kTicketPeriodMs - 500) +
    // kTicketPeriodMs = kNow + 500. The half second granted early is therefore not gained for
    // good.
    EXPECT_EQ(data->getTimerDueTime(TimerId::ContestTicket), kNow + 500);
    EXPECT_TRUE(hands::findLabel("2/3"));

    hold(1, kTicketPeriodMs - 2000);
    open();
    EXPECT_EQ(tickets(), 1);
    EXPECT_TRUE(hands::findLabel("00:00:02"));
}

TEST_F(ContestEntryTest, ATapPicksTheHeroWhoseIconIsWithinFiftyPoints) {
    data->addHero(RecruitKind::Premium);
    device.set(2, "contest/boss", json(R"({"type":0})"));
    const auto popup = open();
    const ScrollLayer* list = nullptr;
    for (Node* node : hands::visibleNodes())
        if (auto* grid = dynamic_cast<ScrollLayer*>(node)) list = grid;
    ASSERT_TRUE(list);
    const Node* icon = list->contentLayer->getChildren().front();
    const auto tapAbove = [&](float points) {
        hands::tap(list->contentLayer->convertToWorldSpace(icon->getPosition() + Vec2{0, points}));
    };
    // The limit itself is outside: 50 points miss and 49 hit. The miss has to be tried first,
    // while no hero is in the party yet.
    tapAbove(50);
    EXPECT_TRUE(hands::findPictures("icon_weapon.png").empty());
    tapAbove(49);
    EXPECT_EQ(hands::findPictures("icon_weapon.png").size(), 1u) << "the hero joined the party";
}

TEST_F(ContestEntryTest, WithoutThisPeriodsBossOnlyClosingWorks) {
    const auto popup = open();
    EXPECT_TRUE(popup->isScheduled("checkNetworkData"));
    EXPECT_TRUE(hands::findPictures("icon_ruins_slime01.png").empty());
    StepRecorder steps;
    hands::back();
    hands::step();
    EXPECT_FALSE(popup);
    EXPECT_EQ(steps.lines(StepRecorder::Popup), (Lines{"popupCallback 0 0", "dismiss ContestHeroSelectPopup",
                                                       "remove ContestHeroSelectPopup"}));
}

TEST_F(ContestEntryTest, TheRankingIsDrawnWhileTheConnectingOverlayIsStillUp) {
    constexpr int kOverlayTag = 1010;
    database->db2Root()
        .Child("contest/rank/someone")
        .SetValue(backend::Variant::Map{{"score", 900}, {"nick", "Crumb"}});
    device.pump();
    struct : Audio::Observer {
        void musicPlayed(const std::string&, bool) override {}
        void effectPlayed(const std::string& name, bool) override {
            // The sound marks the moment the ranking is drawn, and the overlay pointer is stored
            // as true or false. Expecting exactly one true below also shows that the sound played
            // once.
            if (name.starts_with("eff_highscore"))
                overlayUp.push_back(CommonScene::running()->getChildByTag(kOverlayTag));
        }
        std::vector<bool> overlayUp;
    } watch;
    Audio::setObserver(&watch);
    ui::open<ContestRankPopup>(hall, hall, 10);
    for (int frame = 0; frame < 5; ++frame) {
        device.pump();
        hands::step();
    }
    // The observer is a local object, so it must be taken out before the test returns.
    Audio::setObserver(nullptr);
    EXPECT_EQ(watch.overlayUp, (std::vector<bool>{true}));
    EXPECT_FALSE(CommonScene::running()->getChildByTag(kOverlayTag));
    EXPECT_TRUE(hands::findLabel("Crumb"));
    EXPECT_EQ(hands::findLabel(tr(Text::ContestOwnRecord))->getPosition(), Vec2(296, 95));
}

} // namespace
