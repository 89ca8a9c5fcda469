#pragma once

#include <cstdint>
#include <string>

/// The record of a backup slot. The last three fields are masked.
struct gameSaveData {
    int32_t saveCount = 0;
    int32_t slotTag = 0;
    int32_t version = 0;
    int32_t exp = 0;
    int32_t reserved[5] = {};
    int32_t spare[200] = {};
};

/// The local backup of the player's experience, which goes online only at a level-up. It is written in turn
/// to three slot files, so that a damaged one loses little.
class SaveData {
public:
    /// Where level 999 begins.
    static constexpr int kMaxExp = 99'600'400;
    enum CipherMode { Scramble = 0, Unscramble = 1 };

    static SaveData* getInstance();

    /// Takes the newest sound slot, or starts a new backup when there is none.
    void loadGameData();
    /// Starts a new backup at 0 experience.
    void createSaveData();
    /// Writes the next slot. Unless forced, does nothing within four seconds of the last write.
    /// Does nothing before the backup has been loaded or created.
    void saveGameData(bool force);
    void saveGameDataByIndex(int slot, bool force);

    /// Back to the state before loadGameData, for the end of a session. Writes nothing.
    void shutdown();

    int getExp() const;
    /// Merges the experience of the online record with the backup's: the higher one wins.
    void setExp(int exp);
    /// Adds to the backup and the user map, and saves online when the level rises.
    void addExp(int gain);
    /// What the online record held at the last setExp.
    int getOnlineExp() const { return onlineExp; }

    /// The buffer holds two more bytes behind `length`: a checksum and the scramble's start.
    /// Unscrambling returns whether the checksum is right.
    static bool encryptData(CipherMode mode, unsigned char* buffer, int length);
    static bool isFileExistDB(const std::string& name);
    /// False when the file is short or its checksum is wrong.
    static bool loadTempGameData(gameSaveData* out, const std::string& name);

private:
    SaveData();
    void storeExp(int exp);

    static SaveData* pSaveData;

    gameSaveData record;
    bool ready = false;
    int64_t lastWriteTime = 0;
    std::string lastFile;
    int onlineExp = 0;
};
