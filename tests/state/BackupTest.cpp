/*
 * Tests the local backup, which keeps the player's progress in three files. Saves go to the slots
 * in turn under a rising save count, and a launch takes the newest slot that is sound. The tests
 * move the clock, damage or remove files and launch again; the last ones cover the match with the
 * online experience, the log and the scrambling.
 */
#include "StateTest.h"
#include "support/ScriptedDraws.h"

namespace {

class Backup : public StateTest {
protected:
    static std::string slotName(int slot) { return "gameSave0" + std::to_string(slot + 1); }
    std::string slotPath(int slot) const { return userDirectory.file(slotName(slot)); }

    std::vector<int> saveCounts() const {
        std::vector<int> counts;
        for (int slot = 0; slot < 3; ++slot) {
            // A fresh record for each slot, so nothing read from one shows up in the next; -1
            // stands for a slot that does not load.
            gameSaveData record;
            counts.push_back(SaveData::loadTempGameData(&record, slotName(slot)) ? record.saveCount : -1);
        }
        return counts;
    }

    void gainAfter(int seconds, int exp) {
        setTime(device.nowMs + seconds * kSecondMs);
        backup->addExp(exp);
    }
};

} // namespace

TEST_F(Backup, WritesTheSlotsInTurnAtMostEveryFiveSeconds) {
    EXPECT_EQ(saveCounts(), (std::vector{1, 2, 3}));
    // Four seconds are too few, one more makes five and writes count 4 to the first slot. Five
    // more write 5 to the second, and the gain two seconds later stays in memory.
    gainAfter(4, 1);
    EXPECT_EQ(saveCounts(), (std::vector{1, 2, 3}));
    gainAfter(1, 1);
    gainAfter(5, 1);
    gainAfter(2, 1);
    EXPECT_EQ(saveCounts(), (std::vector{4, 5, 3}));
    // The forced save ignores the five seconds and fills the third slot, which is how the fourth
    // point survives the launch.
    backup->saveGameData(true);
    EXPECT_EQ(files::read(slotPath(2))->size(), 838u);
    launch();
    EXPECT_EQ(backup->getExp(), 4);
}

TEST_F(Backup, FallsBackToTheNewestSoundSlot) {
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes[14] ^= 0x40; }, // Inside the experience.
        [](std::string& bytes) { bytes.pop_back(); },
        [&](std::string& bytes) { bytes = *files::read(slotPath(1)); },
    };
    for (const auto& damage : damages) {
        backup->createSaveData();
        // The gains write 10, 20 and 30 to the three slots and 40 over the first. Once that one is
        // damaged, the third is the newest with 30.
        for (int i = 0; i < 4; ++i)
            gainAfter(5, 10);
        std::string bytes = *files::read(slotPath(0));
        damage(bytes);
        files::writeAtomically(slotPath(0), bytes);
        launch();
        EXPECT_EQ(backup->getExp(), 30);
    }

    std::filesystem::remove(slotPath(0));
    launch();
    EXPECT_EQ(backup->getExp(), 30);

    for (int slot = 0; slot < 3; ++slot)
        files::writeAtomically(slotPath(slot), "");
    launch();
    EXPECT_EQ(backup->getExp(), 0);
    EXPECT_EQ(saveCounts(), (std::vector{1, 2, 3}));
}

TEST_F(Backup, IsNotOverwrittenBeforeItIsLoaded) {
    gainAfter(5, 70);
    backup->shutdown();
    // After the shutdown a save must write nothing, even when forced, or the 70 on disk would be
    // lost before the launch reads it.
    backup->saveGameData(true);
    launch();
    EXPECT_EQ(backup->getExp(), 70);
}

TEST_F(Backup, TheHigherExperienceWinsAndOnlyALevelUpGoesOnline) {
    signIn();
    backup->addExp(99);
    EXPECT_TRUE(device.get(1, mine("user", "exp")).is_null());
    // 99 + 2 passes the 100 needed for level 2, so 101 goes online. The 5 that follow bring no
    // level and stay local.
    backup->addExp(2);
    backup->addExp(5);
    EXPECT_EQ(device.get(1, mine("user", "exp")), 101);

    data->setUserDataInt(UserDataKey::Exp, 101);
    backup->setExp(101);
    EXPECT_EQ(data->getUserInt(UserDataKey::Exp), 106);
    EXPECT_EQ(backup->getOnlineExp(), 101);

    // Held at the experience at which level 999 starts; the huge gain below must not overflow it.
    backup->setExp(2'000'000'000);
    EXPECT_EQ(backup->getExp(), 99'600'400);
    backup->addExp(INT32_MAX);
    EXPECT_EQ(data->getLevel(), 999);
}

TEST_F(Backup, TheLoadLogsTheBrokenSlotsAndTheRecordSizeOnce) {
    const auto launchLog = [&] {
        setLogQuiet(false);
        testing::internal::CaptureStderr();
        launch();
        const std::string log = testing::internal::GetCapturedStderr();
        setLogQuiet(true);
        return log;
    };
    const auto count = [](const std::string& log, const std::string& line) {
        int found = 0;
        for (size_t at = log.find(line + "\n"); at != std::string::npos; at = log.find(line + "\n", at + 1))
            ++found;
        return found;
    };

    // A copy of another slot's file is whole in itself, yet it counts as broken in the wrong slot.
    files::writeAtomically(slotPath(1), *files::read(slotPath(2)));
    std::string log = launchLog();
    EXPECT_EQ(count(log, "isBroken[0] : 0") + count(log, "isBroken[1] : 1") + count(log, "isBroken[2] : 0"),
              3)
        << log;
    EXPECT_EQ(count(log, "data size:836"), 1) << log;

    for (int slot = 0; slot < 3; ++slot)
        std::filesystem::remove(slotPath(slot));
    log = launchLog();
    EXPECT_EQ(count(log, "data size:836"), 1) << log;
    EXPECT_EQ(log.find("isBroken"), std::string::npos) << log;
    EXPECT_EQ(saveCounts(), (std::vector{1, 2, 3}));
}

TEST_F(Backup, EachWriteTakesItsScrambleStartFromTheGamesDraws) {
    const auto starts = [&] {
        std::vector<int> bytes;
        for (int slot = 0; slot < 3; ++slot)
            bytes.push_back(static_cast<unsigned char>(files::read(slotPath(slot))->at(837)));
        return bytes;
    };
    // One draw is used for a write, and its low byte ends the file: 300 gives 44 and 256 gives 0.
    // Creating the data takes three draws, the later gain the fourth.
    ScriptedDraws draws{300, 7, 255, 256};
    backup->createSaveData();
    EXPECT_EQ(starts(), (std::vector{44, 7, 255}));
    gainAfter(5, 1);
    EXPECT_EQ(starts(), (std::vector{0, 7, 255}));
    EXPECT_EQ(draws.left(), 0);
    EXPECT_EQ(saveCounts(), (std::vector{4, 2, 3}));
}
