/*
 * Runs the developer cheats against a signed-in player and checks what they change and in which
 * order. The fixture first gives the player three of one ingredient and a hero, so that a wipe has
 * something to take. The observer photographs memory at the moment a removal reaches the store,
 * while the recorder and the scripted draws pin down the writes and the use of random numbers.
 */
#include "devtools/Cheats.h"
#include "state/StateTest.h"
#include "support/ScriptedDraws.h"
#include "support/StepRecorder.h"

using testing::ElementsAre;

namespace {

class Cheats : public StateTest {
protected:
    Cheats() {
        signIn();
        inventory->addItem(10000103, 3);
        data->addHeroById(10050001);
    }

    /// What memory holds when the first of the player's records is removed online.
    struct AtFirstRemoval : backend::WriteObserver {
        // The observer is registered for the lifetime of this object, so it has to be created
        // before the cheat runs and be destroyed before the next test.
        AtFirstRemoval() { backend::setWriteObserver(this); }
        ~AtFirstRemoval() override { backend::setWriteObserver(nullptr); }
        void written(Kind kind, const std::string&, const backend::Variant& value) override {
            // A removal arrives as a Set with a null value. Later ones are ignored, or the counts
            // would be those of the last removal.
            if (seen || kind != Kind::Set || !value.is_null()) return;
            seen = true;
            ingredient = UserInventory::getInstance()->getItemCnt(10000103);
            heroes = std::ssize(GameData::getInstance()->heroes);
            dress = GameData::getSavedDress();
        }
        bool seen = false;
        // The counts begin at -1, which no real count can be, so an unfilled snapshot cannot pass
        // for an emptied player.
        int64_t ingredient = -1;
        int64_t heroes = -1;
        int dress = 0;
    };
};

} // namespace

// The reset forgets the inventory first and the rest of the player after the records have gone.
TEST_F(Cheats, ResetEmptiesTheInventoryBeforeTheRecordsGoOnline) {
    GameData::setSavedDress(10190002);
    const AtFirstRemoval removal;
    cheats::wipeAndReload();
    ASSERT_TRUE(removal.seen);
    EXPECT_EQ(removal.dress, ObjectId::StarterDress);
    EXPECT_EQ(removal.ingredient, 0);
    // The hero is still there at the first removal and gone once the call returns, which places
    // the clearing of the heroes after it.
    EXPECT_EQ(removal.heroes, 1);
    EXPECT_TRUE(data->heroes.empty());
}

TEST_F(Cheats, ErasureForgetsThePlayerInMemoryBeforeTheRecordsGoOnline) {
    const AtFirstRemoval removal;
    cheats::eraseAndQuit();
    ASSERT_TRUE(removal.seen);
    EXPECT_EQ(removal.ingredient, 0);
    EXPECT_EQ(removal.heroes, 0);
    EXPECT_EQ(database->getCurrentUser(), nullptr);
}

TEST_F(Cheats, TheRepeatableAchievementsTakeOneDrawEachAndAreNotSaved) {
    // 500 + (int)(500 * draw / 2^31): the value steps up at each 500th of the range.
    const ScriptedDraws draws{0, 4'294'967, 4'294'968, 2'147'483'647};
    StepRecorder rec;
    cheats::fillRepeatableAchievements();
    EXPECT_EQ(draws.left(), 0);
    EXPECT_TRUE(rec.lines(StepRecorder::Write).empty());
    std::vector<int> values;
    for (int index = 9; index <= 12; ++index)
        values.push_back(data->getAchievementValue(index));
    // 500 * 4294967 is 2147483500, just below 2^31, and adds 0. The next draw gives 2147484000 and
    // adds 1. The greatest draw adds 499, so 1000 is not reached.
    EXPECT_THAT(values, ElementsAre(500, 500, 501, 999));
}

TEST_F(Cheats, AContestScoreRunsFromTenTo1009) {
    for (const auto& [draw, score] : {std::pair{999, 1009}, {1000, 10}}) {
        const ScriptedDraws draws{draw};
        // Zeroed for both rounds, so that the low score of the second does not meet a best score
        // left by the first.
        database->bestContestScore = 0;
        StepRecorder rec;
        cheats::sendContestScore();
        ASSERT_EQ(rec.lines(StepRecorder::Write).size(), 1u);
        EXPECT_THAT(rec.lines(StepRecorder::Write)[0],
                    testing::EndsWith("\"score\":" + std::to_string(score) + "}"));
    }
}

TEST_F(Cheats, EveryTotemPressAddsFiftyFiveAndStoresTheNewKindsBeforeTheTotems) {
    StepRecorder rec;
    cheats::addEveryTotem();
    Lines writes = rec.take();
    // Writes 0 to 109 are 55 pairs for the new kinds, and the 55 totems follow from 110.
    ASSERT_EQ(writes.size(), 55u * 3);
    EXPECT_THAT(writes[0], testing::StartsWith("set opendlist/"));
    EXPECT_THAT(writes[1], testing::StartsWith("set newitemlist/"));
    EXPECT_THAT(writes[110], testing::StartsWith("set totemList/"));
    cheats::addEveryTotem();
    EXPECT_EQ(inventory->totems.size(), 110u);
    for (const std::string& write : rec.lines(StepRecorder::Write))
        EXPECT_THAT(write, testing::StartsWith("set totemList/")); // No kind is new the second time.
}
