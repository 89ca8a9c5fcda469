/*
 * Pins down the order in which an expedition slot stores things and tells its screen when a bag is
 * brought home or a chest is opened. The fixture prepares a slot with one ingredient in its bag;
 * each test then connects a StepRecorder, acts on the slot and compares the recorded lines. The
 * slot's calls to its delegate pass through ScreenNotes into the same recorder, so they line up
 * with the writes and the random draws.
 */
#include "expedition/Dungeons.h"
#include "expedition/ExpeditionRules.h"
#include "state/StateTest.h"
#include "support/ScriptedDraws.h"
#include "support/StepRecorder.h"

namespace {

/// Notes what a slot tells its screen among the game's other steps.
struct ScreenNotes : DungeonDelegate {
    void dungeonCallback(int type, int dungeonNum) override {
        // Without a recorder the call is dropped, which keeps the messages of the setup out of the
        // list.
        if (rec)
            rec->note(StepRecorder::Popup, "slot " + std::to_string(type) + " " + std::to_string(dungeonNum));
    }
    StepRecorder* rec = nullptr;
};

class BagDelivery : public StateTest {
protected:
    BagDelivery() {
        signIn();
        data->setUserDataInt(UserDataKey::TutoStep, 8);
        slot = create<Dungeons>();
        scene->addChild(slot);
        slot->delegate = &notes;
        slot->setDungeonData(&data->dungeons.at(0));
        slot->setFloor(data->dungeons[0].floor);
        slot->gainDropItem(2, kRice, 1);
        hands::step();
    }

    static constexpr int kRice = 10000001; // new to the player, and it teaches a recipe

    ScreenNotes notes;
    Dungeons* slot = nullptr;
};

TEST_F(BagDelivery, StoresTheIngredientsTellsTheScreenThenEmptiesTheBagBeforeTheNewRecipes) {
    StepRecorder rec;
    notes.rec = &rec;
    slot->bringBagItem(false);
    hands::step();
    Lines steps = rec.lines({StepRecorder::Write, StepRecorder::Popup});
    // Cuts a step at an object or at a list that begins with 0. Lists of ids such as
    // [10000101,...] stay whole, since they are compared below; a step with neither is kept as it
    // is, because substr accepts npos.
    for (std::string& step : steps) // records and the mission's counters
        step = step.substr(0, std::min(step.find(" {"), step.find(" [0")));
    // The iterators below would pass the end of a shorter list.
    ASSERT_GE(steps.size(), 6u);
    EXPECT_EQ(Lines(steps.begin(), steps.begin() + 4),
              (Lines{"update ingredientlist/uid", "slot 6 1", "set user/uid/av", "set dungeonlist/uid/1"}));
    EXPECT_THAT(steps[4], testing::StartsWith("set recipeList/uid/"));
    EXPECT_EQ(Lines(steps.begin() + 5, steps.end()),
              (Lines{"slot 3 0", "set opendlist/uid/opendlist [10000101,10000102,10000001]",
                     "set newitemlist/uid/newitemlist [10000102,10000001]"}));
}

TEST_F(BagDelivery, EachIconSetsOffAsItsIngredientIsStoredBeforeTheBatchAndTheScreenHearIt) {
    // A second, different ingredient makes two icons, hence six draws.
    slot->gainDropItem(1, 10000102, 1);
    const auto iconsBefore = std::ranges::count(slot->getChildren(), 3, &Node::getLocalZOrder);
    StepRecorder rec;
    notes.rec = &rec;
    auto draws = ScriptedDraws::units({0.1, 0.2, 0.3, 0.4, 0.5, 0.6});
    slot->bringBagItem(false);
    Lines steps = rec.lines({StepRecorder::Write, StepRecorder::Popup, StepRecorder::Draw});
    // Keeps the first two words: "slot 6 1" becomes "slot 6", and a draw with its number stays
    // whole.
    for (std::string& step : steps)
        step = step.substr(0, step.find(' ', step.find(' ') + 1));
    ASSERT_GE(steps.size(), 8u);
    Lines expected;
    for (const double u : {0.1, 0.2, 0.3, 0.4, 0.5, 0.6}) // three for each icon's flight
        expected.push_back("draw " + std::to_string(GameRandom::drawOf(u)));
    expected.insert(expected.end(), {"update ingredientlist/uid", "slot 6"});
    EXPECT_EQ(Lines(steps.begin(), steps.begin() + 8), expected);
    EXPECT_EQ(std::ranges::count(slot->getChildren(), 3, &Node::getLocalZOrder) - iconsBefore, 2);
}

TEST_F(BagDelivery, AnEmptyBagOnlyTellsTheScreen) {
    // The first delivery empties the bag that the fixture filled; only the second one is recorded.
    slot->bringBagItem(false);
    hands::step();
    StepRecorder rec;
    notes.rec = &rec;
    slot->bringBagItem(false);
    hands::step();
    EXPECT_EQ(rec.lines({StepRecorder::Write, StepRecorder::Popup}), (Lines{"slot 6 1"}));
}

TEST_F(BagDelivery, AChestPaysThenTellsTheScreenThenCountsTheQuest) {
    data->setUserDataInt(UserDataKey::QuestStep, kChestQuest);
    slot->setChest(ExpeditionChestKind::Gold, 14);
    StepRecorder rec;
    notes.rec = &rec;
    slot->openBox();
    hands::step();
    const Lines steps = rec.lines({StepRecorder::Write, StepRecorder::Popup});
    // The exact count also rules out any further write or message.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_THAT(steps[0], testing::StartsWith("set money/uid/gd "));
    EXPECT_EQ(Lines(steps.begin() + 1, steps.end()), (Lines{"slot 5 0", "set user/uid/questCnt 1"}));
}

} // namespace
