/*
 * Keeps the player's experience in a masked record and writes it, scrambled and summed, to three
 * slot files in turn. Loading takes the sound slot with the highest save count, and that count
 * modulo 3 picks the slot to write next. Saves go through saveGameDataByIndex, which does nothing
 * until loadGameData or createSaveData has set the ready flag. An unforced save that comes too
 * early is skipped, and the new value waits in memory for the next one.
 */
#include "state/SaveData.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/StateUtil.h"
#include "state/UserDatabase.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstring>
#include <numeric>

namespace {

struct Slot {
    const char* file;
    int32_t tag;
    const char* brokenLine; ///< Logged at each load, with 1 for a file that holds another slot's record.
};

// The tags, the mask and the table are part of the file format.
constexpr std::array<Slot, 3> kSlots{{{"gameSave01", 0x44C1A701, "isBroken[0] : %d"},
                                      {"gameSave02", 0x1B5EC002, "isBroken[1] : %d"},
                                      {"gameSave03", 0x6F00D503, "isBroken[2] : %d"}}};
constexpr int32_t kMask = 0x35D1C4A7;
// Reading a file needs the same 256 entries that wrote it. The state wraps at 32 bits, and an
// entry is its top 8 bits.
constexpr auto kScrambleTable = [] {
    std::array<unsigned char, 256> table{};
    uint32_t state = 0xD15CCA27;
    for (unsigned char& entry : table) {
        state = state * 1664525 + 1013904223;
        entry = static_cast<unsigned char>(state >> 24);
    }
    return table;
}();

constexpr int kRecordSize = 836;
constexpr int kSumByte = 836;
constexpr int kStartByte = 837;
constexpr int kFileSize = 838;
static_assert(kSumByte == kRecordSize && kStartByte == kSumByte + 1 && kFileSize == kStartByte + 1);
// The record is copied as raw bytes, so its layout is the file's: 16 bytes of single ints, 20
// reserved and 800 spare make 836.
static_assert(sizeof(gameSaveData) == kRecordSize && std::endian::native == std::endian::little);
// The 200 spare ints fill bytes 36 to 835.
static_assert(offsetof(gameSaveData, spare) == 36 &&
              offsetof(gameSaveData, spare) + sizeof(gameSaveData::spare) - 1 == 835);

constexpr int kLastSaveCount = INT32_MAX - 1;
constexpr int64_t kWriteIntervalSeconds = 4;

// Keeps the low 8 bits of the total: bytes 200 and 100 add up to 300 and give 44.
unsigned char sumOf(const unsigned char* bytes, int length) {
    return static_cast<unsigned char>(std::accumulate(bytes, bytes + length, 0u));
}

unsigned char drawScrambleStart() {
    return static_cast<unsigned char>(GameRandom::next() % 256);
}

} // namespace

SaveData* SaveData::pSaveData = nullptr;

SaveData::SaveData() {
    // A plain 0 in the field would read back through getExp as the mask itself.
    storeExp(0);
}

SaveData* SaveData::getInstance() {
    if (!pSaveData) pSaveData = new SaveData;
    return pSaveData;
}

// Assigns over the same object, so pointers from getInstance stay valid.
void SaveData::shutdown() {
    *this = SaveData();
}

void SaveData::loadGameData() {
    // Only a first start, with no slot at all, begins anew here: a missing first slot alone loses nothing.
    if (std::ranges::none_of(kSlots, [](const Slot& slot) { return isFileExistDB(slot.file); })) {
        createSaveData();
        return;
    }
    std::optional<gameSaveData> newest;
    for (size_t i = 0; i < kSlots.size(); ++i) {
        gameSaveData stored;
        // The tag must match too, since a file copied from another slot still has a right
        // checksum.
        const bool sound = loadTempGameData(&stored, kSlots[i].file) && stored.slotTag == kSlots[i].tag;
        logInfo(kSlots[i].brokenLine, !sound && isFileExistDB(kSlots[i].file));
        // Counts 7, 8 and 6 choose the second slot; the next save then goes to 8 % 3 = 2, the
        // third, which holds the oldest record. Starting from -1 shuts out negative counts.
        if (sound && stored.saveCount > (newest ? newest->saveCount : -1)) newest = stored;
    }
    if (newest) {
        record = *newest;
        ready = true;
    } else {
        createSaveData();
    }
    logInfo("data size:%d", kRecordSize);
    logInfo("unsigned char max:%d\n", UCHAR_MAX);
}

void SaveData::createSaveData() {
    logInfo("data size:%d", kRecordSize);
    record = {.version = 1};
    storeExp(0);
    std::ranges::fill(record.reserved, kMask);
    std::ranges::fill(record.spare, kMask);
    onlineExp = 0;
    ready = true;
    // Forced, because the first write would otherwise hold back the other two. The slots get
    // counts 1, 2 and 3, so the next save returns to the first.
    for (int slot = 0; slot < std::ssize(kSlots); ++slot)
        saveGameDataByIndex(slot, true);
}

void SaveData::saveGameData(bool force) {
    saveGameDataByIndex(static_cast<int>(record.saveCount % kSlots.size()), force);
}

void SaveData::saveGameDataByIndex(int slot, bool force) {
    if (!ready || slot < 0 || slot >= std::ssize(kSlots)) return;
    const int64_t now = GameUtil::getCurrentTimeSecond();
    // After a write at second 100, second 104 is still refused and 105 goes through.
    if (!force && lastWriteTime != 0 && now - lastWriteTime <= kWriteIntervalSeconds) return;
    lastWriteTime = now;

    record.slotTag = kSlots[slot].tag;
    // Restarts at 0 instead of overflowing, so the remainder in saveGameData stays a valid slot.
    record.saveCount = record.saveCount >= kLastSaveCount ? 0 : record.saveCount + 1;
    unsigned char bytes[kFileSize];
    std::memcpy(bytes, &record, kRecordSize);
    encryptData(Scramble, bytes, kRecordSize);
    lastFile = files::writablePath() + kSlots[slot].file;
    files::writeInBackground(lastFile, {reinterpret_cast<const char*>(bytes), kFileSize});
    if (force) files::finishBackgroundWrites();
}

int SaveData::getExp() const {
    return record.exp ^ kMask;
}

void SaveData::storeExp(int exp) {
    record.exp = exp ^ kMask;
}

// With 500 here and 800 online, 800 is stored. With 900 here, the user map gets 900 and onlineExp
// remembers 800.
void SaveData::setExp(int exp) {
    if (getExp() < exp) {
        storeExp(std::min(exp, kMaxExp));
        onlineExp = getExp();
        saveGameData(false);
    } else {
        GameData::getInstance()->setUserDataInt(UserDataKey::Exp, getExp());
        onlineExp = exp;
    }
}

void SaveData::addExp(int gain) {
    const int oldLevel = GameUtil::getLevel(getExp());
    // Adds in 64 bits so that a huge gain meets the clamp instead of overflowing.
    storeExp(static_cast<int>(std::clamp<int64_t>(int64_t{getExp()} + gain, 0, kMaxExp)));
    GameData::getInstance()->setUserDataInt(UserDataKey::Exp, getExp());
    if (GameUtil::getLevel(getExp()) > oldLevel) UserDatabase::getInstance()->saveUserData(UserDataKey::Exp);
    saveGameData(false);
}

bool SaveData::encryptData(CipherMode mode, unsigned char* buffer, int length) {
    unsigned char& sum = buffer[length];
    unsigned char& start = buffer[length + 1];
    // The sum covers the scrambled bytes, so it is checked before the loop when reading and taken
    // after it when writing. XOR undoes itself, so one loop serves both ways.
    const bool sound = mode == Scramble || sum == sumOf(buffer, length);
    if (mode == Scramble) start = drawScrambleStart();
    for (int i = 0; i < length; ++i)
        buffer[i] ^= kScrambleTable[(start + i) % kScrambleTable.size()];
    if (mode == Scramble) sum = sumOf(buffer, length);
    return sound;
}

bool SaveData::isFileExistDB(const std::string& name) {
    return files::read(files::writablePath() + name).has_value();
}

// A missing file reads as empty and fails the size test, leaving `out` untouched. With a wrong
// checksum `out` is filled all the same, so test the result first.
bool SaveData::loadTempGameData(gameSaveData* out, const std::string& name) {
    std::string bytes = files::read(files::writablePath() + name).value_or("");
    if (bytes.size() < kFileSize) return false;
    const bool sound = encryptData(Unscramble, reinterpret_cast<unsigned char*>(bytes.data()), kRecordSize);
    std::memcpy(out, bytes.data(), kRecordSize);
    return sound;
}
