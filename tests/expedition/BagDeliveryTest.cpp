#include "expedition/Dungeons.h"
#include "expedition/ExpeditionRules.h"
#include "state/StateTest.h"
#include "support/StepRecorder.h"

namespace {

/// Notes what a slot tells its screen among the game's other steps.
struct ScreenNotes : DungeonDelegate {
    void dungeonCallback(int type, int dungeonNum) override {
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
    for (std::string& step : steps) // records and the mission's counters
        step = step.substr(0, std::min(step.find(" {"), step.find(" [0")));
    ASSERT_GE(steps.size(), 6u);
    EXPECT_EQ(Lines(steps.begin(), steps.begin() + 4),
              (Lines{"update ingredientlist/uid", "slot 6 1", "set user/uid/av", "set dungeonlist/uid/1"}));
    EXPECT_THAT(steps[4], testing::StartsWith("set recipeList/uid/"));
    EXPECT_EQ(Lines(steps.begin() + 5, steps.end()),
              (Lines{"slot 3 0", "set opendlist/uid/opendlist [10000101,10000102,10000001]",
                     "set newitemlist/uid/newitemlist [10000102,10000001]"}));
}

TEST_F(BagDelivery, AnEmptyBagOnlyTellsTheScreen) {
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
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_THAT(steps[0], testing::StartsWith("set money/uid/gd "));
    EXPECT_EQ(Lines(steps.begin() + 1, steps.end()), (Lines{"slot 5 0", "set user/uid/questCnt 1"}));
}

} // namespace
