/*
 * Drives the hero screens by calling their callbacks directly and checks which writes reach the
 * store and in what order. The fixture is also the delegate of the inventory panel, so each
 * callback is noted in the same recorder as the writes, which puts both in one sequence. A test
 * must point rec at its recorder before it triggers the panel.
 */
#include "heroes/GameTop_Inven.h"
#include "heroes/HeroAddPopup.h"
#include "heroes/HeroCodes.h"
#include "state/StateTest.h"
#include "state/TextFormat.h"
#include "support/Hands.h"
#include "support/StepRecorder.h"

namespace {

/// The lines without the values written: "set totemList/uid/1".
Lines paths(const StepRecorder& rec,
            std::initializer_list<StepRecorder::Kind> kinds = {StepRecorder::Write, StepRecorder::Popup}) {
    Lines shown;
    for (const std::string& line : rec.lines(kinds)) {
        const bool write = line.starts_with("set ") || line.starts_with("update ");
        // Cuts at the second space, which drops the value. If a line has no second space, find
        // returns npos and the whole line is kept.
        shown.push_back(write ? line.substr(0, line.find(' ', line.find(' ') + 1)) : line);
    }
    return shown;
}

/// A signed-in player, so that every save reaches the store.
class HeroWrites : public StateTest, public GameTopDelegate {
protected:
    HeroWrites() {
        signIn();
        run(create<Scene>());
        heroSeq = data->addHero(RecruitKind::Normal);
        data->setHeroStat(heroSeq);
    }

    /// Notes the code among the steps, and how strong the hero was when it was told.
    void GameTopCallback(int code, Node*) override {
        // Strength is read at the moment of the call, so the noted number shows whether the hero's
        // stats had been worked out yet.
        const gmHeroData* hero = data->getHero(heroSeq);
        if (rec) rec->note(StepRecorder::Popup, formatText("told %d atk %d", code, hero->atk));
    }

    int heroSeq = 0;
    StepRecorder* rec = nullptr;
};

TEST_F(HeroWrites, AnEquippedTotemIsStoredAndToldBeforeItsWearerIsWorkedOutAgain) {
    const int atk = data->getHero(heroSeq)->atk;
    const int totem = inventory->addTotem(10170005);
    inventory->getInvenTotem(totem)->value = 5000; // half as strong again
    auto* panel = add<GameTop_Inven>();
    panel->delegate = this;
    panel->setInfo(totem, InvenCategory::Totems);
    StepRecorder steps;
    rec = &steps;
    panel->popupCallback(HeroPopupCode::HeroChosen, heroSeq);
    EXPECT_EQ(paths(steps),
              (Lines{formatText("set totemList/uid/%d", totem), formatText("told 401 atk %d", atk)}));
    // The callback noted the old atk and the hero is stronger now, so the stats changed only after
    // the delegate was told.
    EXPECT_GT(data->getHero(heroSeq)->atk, atk);
    // The recorder is a local that dies before the fixture does; clearing the pointer keeps a late
    // callback from writing to it.
    rec = nullptr;
}

TEST_F(HeroWrites, ASoldTotemPaysItsMedalsAndRemovesItsRecord) {
    const int totem = inventory->addTotem(10170001);
    auto* panel = add<GameTop_Inven>();
    panel->delegate = this;
    panel->setInfo(totem, InvenCategory::Totems);
    StepRecorder steps;
    rec = &steps;
    panel->popupCallback(308, 0); // the sale confirmed
    EXPECT_EQ(paths(steps), (Lines{"set money/uid/md", formatText("remove totemList/uid/%d", totem),
                                   formatText("told 401 atk %d", data->getHero(heroSeq)->atk)}));
    rec = nullptr;
}

TEST_F(HeroWrites, TheFreeContractsVideoStoresEveryTimerWhetherOrNotItWasWatched) {
    auto* tavern = ui::open<HeroAddPopup>(Director::getInstance()->getRunningScene(), nullptr, 10);
    const struct {
        bool rewarded;
        Lines writes;
    } cases[] = {
        {false, {"timer FreeRecruit +10800000", "update timerList/uid"}},
        {true,
         {"set opendlist/uid/opendlist", "set newitemlist/uid/newitemlist", "set hero/uid/2",
          "timer FreeRecruit +10800000", "update timerList/uid"}},
    };
    for (const auto& [rewarded, writes] : cases) {
        StepRecorder steps;
        tavern->videoAdsCallback(rewarded);
        hands::step(); // the result is taken up on the next frame
        EXPECT_EQ(paths(steps, {StepRecorder::Write, StepRecorder::Timer}), writes) << rewarded;
        // Three hours in milliseconds: 3 * 3600 * 1000 = 10800000, the same figure as in the timer
        // line above.
        EXPECT_EQ(data->getTimerDueTime(TimerId::FreeRecruit), data->serverTime + 3 * 3600 * 1000)
            << rewarded;
        // A reward leaves the popup closed to touch, and both cases share one popup, so the
        // unrewarded case has to run first.
        EXPECT_EQ(tavern->isTouchEnabled(), !rewarded);
    }
}

} // namespace
