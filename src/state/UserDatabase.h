#pragma once

#include "platform/backend/Variant.h"
#include "state/Codes.h"

#include <memory>
#include <string>
#include <vector>

namespace backend {
class Auth;
class Credential;
class DatabaseReference;
class DataSnapshot;
class User;
} // namespace backend

class DatabaseDelegate;
struct DatabaseConnection;

/// The node name of each RecordKind.
extern const char* const savename[kRecordKindCount];

/// Stores the player's records online and loads them back. See docs/state.md.
///
/// A saver sends what memory holds at that moment and returns at once. It does nothing for a record that
/// memory lacks, or before the first sign-in. Everything saved within one frame is stored together.
class UserDatabase {
public:
    /// For a key or an offer: all of them.
    static constexpr int kWhole = -1;

    static UserDatabase* getInstance();

    // ---- Saving player records ----

    /// Every record of a kind.
    void saveData(RecordKind kind);
    void saveUserData(UserDataKey key);
    /// The discovered ids and the "new" marks.
    void saveCollection();
    void saveMoneyData(MoneyType type);
    void saveHeroData(int seq);
    void saveHeroDataLock(int seq);
    /// The five keys that outlast a visit, or the one key of that index (0 to 8, in gmNpcData's order).
    void saveNpcData(int npcId, int keyIndex = kWhole);
    void saveFoodData(int id);
    void saveIngredientData(int id);
    void saveChefData(int num);
    void saveDungeonData(int dungeonNum);
    void saveRecipeData(int foodId, bool masterRateOnly = false);
    void saveVillageData(int villageNum);
    void saveTimerData(TimerId id);
    void saveWantedData(int seq);
    void saveTotemData(int seq);
    /// One element of GameData::openedIds.
    void saveOpenedData(int index);
    void saveVipRewared();
    /// Many entries of the inventory in one write.
    void updateIngredientData(const std::vector<int>& ids);
    void updateTotemData(const std::vector<int>& seqs);
    void removeData(RecordKind kind, int id);

    /// A batch of writes: initUpdateData, any number of addUpdateData, sendUpdateData.
    void initUpdateData();
    /// Queues the value for the key `path` of a record, or with `whole` for the record itself; a null value
    /// deletes. For heroes, ingredients, lots, timers and totems; for RecordKind::User, where `path` is the
    /// key; and for the two lists of the collection, which go as they are. The first value for a key wins.
    void addUpdateData(const std::string& path, const backend::Variant& value, RecordKind kind, int id,
                       bool whole);
    void sendUpdateData();

    // ---- Shared records ----

    /// `event` is for the event log and shop. `detail` is the log's EventLogKey or the shop's offer number
    /// (kWhole for all), or the score for SharedRecord::ContestRank, which only a best score changes.
    void saveDataDb2(SharedRecord record, int event = 0, int detail = kWhole);
    void saveEtcItemData(int id);
    /// Enters the ranking, if it beats bestContestScore.
    void saveContestScore(int64_t score);
    void saveContestInfo(int heroLevel, int heroCount, int slimeLevel);

    int getEventLog(int event, EventLogKey key) const;
    static std::string getEventLogDataKey(EventLogKey key);
    /// Adds to the currency gained and spent, and replaces the reward step unless it is 0.
    void saveEventLog(int event, int gained, int used, int step);
    void resetEventLogGetCnt(int event);
    /// Counts purchases of offer 1 to 4.
    void saveEventShopBuyCnt(int event, int offer, int count);

    /// Takes one such mail out of the stored list, and keeps those that came since the last read.
    void removeMail(const backend::Variant& mail);
    /// Reads the mailbox anew; pollPendingReads applies the result.
    void requestMailbox();
    /// Applies the first finished read of GameData::pendingReads, and returns whether there was one.
    bool pollPendingReads();
    /// Applies the result of a one-shot read.
    void receivedData(const backend::DataSnapshot* result);

    // ---- Sign-in ----

    /// Connects at start. True when nobody is signed in; false when online play has begun for the user of
    /// the last run, or when the services are unavailable.
    bool initFirebase();
    /// Begins online play after a sign-in. The scene gets dataEventCode::UserDataComplete when the records
    /// have arrived.
    void initFirebaseListner();
    /// Registers this device's sign-in again; the stored records overwrite those in memory.
    void sendLoginTime();
    /// The same for a player who may have played elsewhere: what memory holds is dropped first, and the
    /// shared records are read anew.
    void reloadPlayer();
    /// Stops listening to money, the clock and the sign-in.
    void removeListener();
    /// Stops all listening and signs out. GameData::logOutReplaceTitle is the whole sign-out.
    void signout();
    /// Back to the state before initFirebase, for the end of a session.
    void shutdown();

    /// "nulluser" while nobody is signed in.
    std::string getUid() const;
    /// Null while nobody is signed in.
    backend::User* getCurrentUser() const;

    // ---- Erasing ----

    /// Stops listening and removes every online record of the player. Memory stays as it is.
    void resetData();
    /// Erases the player's data and then the account, with the director paused, and ends at the title scene.
    void userDelete();
    void deleteAuth();
    /// The account is only deleted soon after a sign-in: starts a fresh one with the user's provider.
    void reLogin();
    /// Takes the credential of that sign-in and tries the deletion again.
    void reAuth(const backend::Credential& credential);
    /// Ends a deletion that cannot go on, as when that sign-in is cancelled: tells the player and signs out.
    void abandonDeletion();

    // ---- Nodes, for those who read or write something of their own ("platform/backend/Database.h") ----

    const backend::DatabaseReference& db1Root() const;
    const backend::DatabaseReference& db2Root() const;
    const backend::DatabaseReference& db3Root() const;
    /// The signed-in user's purchases.
    const backend::DatabaseReference& inappRef() const;
    static bool checkThirdDatabase(RecordKind kind);
    backend::DatabaseReference getDatabaseRef(RecordKind kind) const;
    backend::DatabaseReference getDatabaseChildUid(RecordKind kind) const;

    // ---- For the listeners ----

    /// Applies one child of the player's node of that kind to memory.
    void receivedData(RecordKind kind, const backend::DataSnapshot& child);
    void initLoginTime();
    void loginComplete();
    void timeChanged();
    void removeUselessListener();

    DatabaseDelegate* delegate = nullptr; ///< The newest scene. Only ever tested for null.
    backend::Auth* auth = nullptr;        ///< Null before initFirebase, or when it failed.
    int authInitResult = 0;               ///< A backend::InitResult.
    bool socialLogin = false;             ///< The sign-in is with a provider, not as a guest.
    bool banned = false;
    bool skipCurtimeEcho = false; ///< The next value of the clock node is only provisional.
    int64_t lastTickSecond = 0;
    int64_t bestContestScore = 0;
    int64_t contestRank = 0;
    int64_t contestRankCount = 1;

private:
    UserDatabase();
    ~UserDatabase();

    void attachRecordListeners();
    /// Detaches every listener and closes the databases: until the next sign-in, every write does nothing.
    void goOffline();
    void requestSharedRecords();
    void receivedMoney(const std::string& key, const backend::Variant& value);
    backend::DatabaseReference sharedNode(SharedRecord record) const;

    std::unique_ptr<DatabaseConnection> connection;
    backend::Variant::Map pendingUpdate;
    backend::Variant::Map contestRankRecord;
    backend::Variant::Map contestInfo;
};
