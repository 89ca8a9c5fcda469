#pragma once

#include "platform/backend/Future.h"
#include "platform/backend/Variant.h"
#include "state/Catalog.h"
#include "state/Records.h"

#include <array>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace backend {
class DataSnapshot;
}

/// Everything the game knows at run time, and the rules that turn it into numbers. See docs/state.md.
///
/// Memory is the authority: change a record in place, then store it through UserDatabase. An operation
/// saves by itself only where its comment says so. Records live in vectors, so keep the key and look the
/// record up again, never the pointer.
class GameData {
public:
    static GameData* getInstance();
    /// Destroys the instance; the next getInstance makes a fresh one.
    static void deleteGameData();

    /// Guards the records and the queues. The operations here take it themselves, and every callback
    /// arrives on the engine thread, so screens need not.
    static std::recursive_mutex stateLock;

    // ---- Lifecycle ----

    /// The load at start: reset, initJsonData, initData. False, after telling the player, when a document
    /// is missing or damaged; the game cannot run then.
    bool init();
    /// Empties the maps and the main lists of player records.
    void reset();
    bool initJsonData();
    /// Adds what a new player starts with. Writes nothing online.
    void initData();
    /// Forgets the player in memory: this object as it is after init, and the whole inventory.
    void rebuild();
    /// Back to a new player's records and inventory, in memory only. The sign-in stays as it is.
    void forgetProgress();
    /// Erases all progress, here and online, and raises resetNotice. The caller opens the re-entry scene.
    void wipeProgress();
    /// The whole sign-out: stores what is unsaved, goes offline, forgets the player, opens the title.
    void logOutReplaceTitle();

    // ---- Fixed data (Catalog.h has the typed form) ----

    /// The record of an id, from the document that its prefix names; the missing record when there is none.
    StaticRecord getJsonData(int id) const;
    /// Whether the document lacks that id.
    bool checkJsonVauleEnd(StaticDataDocument document, int id) const;
    bool checkJsonVauleEnd(StaticDataDocument, const StaticRecord& record) const { return !record.exists(); }
    /// The first monster that drops the ingredient.
    catalog::Monster getMonsterDataWithFood(int ingredientId) const;
    std::string getText(int language, int textId) const;
    StaticDocument& document(StaticDataDocument which);
    const StaticDocument& document(StaticDataDocument which) const;

    // ---- Lookups: the first record with that key, or null ----

    gmHeroData* getHero(int seq);
    gmDungeonData* getDungeonData(int dungeonNum);
    gmChefData* getChef(int num);
    gmFoodData* getFoodRecipeData(int foodId);
    gmRequestData* getLargeOrder(int seq);
    gmVillageData* getVillageData(int villageNum);
    gmNpcData* getNpc(int npcId);
    gmTimerData* getTimerData(TimerId id);
    gmWantedData* getWantedData(int seq);
    gmShopData* getShopData(int seq);
    gmTempleItem* getTempleItem(int seq);

    // ---- The user map. Setters change memory only: follow with UserDatabase::saveUserData ----

    /// 0 when the value is no whole number.
    int64_t getUserDataInt(UserDataKey key) const;
    /// The same, for the many values that fit an int.
    int getUserInt(UserDataKey key) const { return static_cast<int>(getUserDataInt(key)); }
    void setUserDataInt(UserDataKey key, int64_t value);
    /// Sets and saves.
    void storeUserDataInt(UserDataKey key, int64_t value);
    /// An entry of a list value; 0 past its end.
    int getUserListInt(UserDataKey key, int index) const;
    /// A short list is padded with zeros.
    void setUserListInt(UserDataKey key, int index, int value);

    std::string getNickname() const;
    void setNickname(const std::string& nickname);
    /// The best floor of a map from 1 to 6.
    int getDungeonStage(int map) const { return getUserListInt(UserDataKey::DungeonStage, map - 1); }
    void setDungeonStage(int map, int floor) { setUserListInt(UserDataKey::DungeonStage, map - 1, floor); }
    int getTutoStep() const { return getUserInt(UserDataKey::TutoStep); }
    /// The level by the experience. UserDataKey::Level follows it once the restaurant has noticed.
    int getLevel() const;
    bool getDataFlag(int bit) const;
    /// Saves when the flag was clear.
    void setDataFlag(int bit);

    // ---- Local settings ----

    static int getSavedDress();
    static void setSavedDress(int dressId);
    /// Where the truck stands: a VillageType.
    static int getVillageType();
    static void setVillageType(int type);
    /// Back to the home village and the first dress.
    static void resetUserDefault();

    // ---- The clock, timers and seasonal events ----

    /// 0 for a timer that has never run.
    int64_t getTimerDueTime(TimerId id) const;
    /// Milliseconds to go; 0 once it is due.
    int64_t getTimerRemaining(TimerId id) const;
    /// True too for a timer that has never run.
    bool isTimerDue(TimerId id) const { return getTimerDueTime(id) <= serverTime; }
    /// Sets and saves the timer.
    void setTimerDueTime(TimerId id, int64_t dueMs);
    /// Sets the timer in memory only, for a caller that stores every timer afterwards.
    void setTimerDueTimeUnsaved(TimerId id, int64_t dueMs);
    /// Sets the timer to fall due that long from now, and saves it.
    void startTimer(TimerId id, int64_t spanMs) { setTimerDueTime(id, serverTime + spanMs); }

    /// On a new local day: clears the daily missions and the crop rains, and grants a roulette spin. Saves.
    static void checkTodayMissionReset();
    /// The SeasonalEvent that is running, which is also noted in currentEvent; else SeasonalEvent::None.
    int getCurrentEvent();
    /// Empty for an unknown event.
    const std::vector<eventGoalData>& getEventGoals(int event) const;
    /// Draws and saves four new offers.
    void setEventShopData(int event);
    /// Offer 1 to 4. Its seq is -1 when there is none.
    gmEventShopData getEventShopData(int event, int index) const;

    // ---- Events from the database ----

    void queueEvent(dataEventCode code);
    /// Removes the oldest event.
    std::optional<dataEventCode> takeEvent();
    /// Removes the first event of that code and leaves the others; false when there is none.
    bool takeEvent(dataEventCode code);

    // ---- Quests and achievements ----

    int getQuestStep() const { return getUserInt(UserDataKey::QuestStep); }
    /// If the current quest is one of these, adds to its count, saves it and returns true.
    bool countQuest(std::initializer_list<int> questIds, int amount = 1);
    /// The same for quests that ask for one deed: sets the count to 1.
    bool completeQuest(std::initializer_list<int> questIds);

    /// Counts a deed for an AchievementIndex. A daily mission counts only while it is neither complete nor
    /// claimed. Returns whether it counted; with `save`, "av" is then stored.
    bool countAchievement(int index, int amount = 1, bool save = true);
    int getAchievementValue(int index) const;
    void setAchievementValue(int index, int value);
    void addAchievementValue(int index, int amount);
    int getAchievementState(int index) const;
    /// Saves.
    void setAchievementState(int index, int state);
    /// For the repeatable achievements; others have no completions.
    int getAchievementCompleteCnt(int index) const;
    void addAchievementCompleteCnt(int index, int count);
    /// The goal of a repeatable achievement after that many more completions.
    int getContinueAchieveGoalCnt(int index, int moreCompletions) const;
    /// Whether a daily mission has reached its goal; false for any other achievement.
    bool checkAchievementValueComplete(int index) const;
    /// Counts the villagers at full likability into their achievement, and saves.
    void checkNpcLikableValue();
    /// Remembers the values for checkAchieveValueChange.
    void setAchievementValueTemp();
    bool checkAchieveValueChange() const;

    // ---- Heroes ----

    /// Recruits and saves a random hero and returns its seq (0 when the data has no candidate). Grade 0
    /// rolls the grade by the kind's odds. `unique` avoids heroes already owned, as long as there are others.
    int addHero(RecruitKind kind, int grade = 0, bool unique = false);
    /// Adds and saves that hero, and returns its seq.
    int addHeroById(int heroId);
    /// Removes it here and online, with its nickname. Its totems return to the inventory.
    void removeHero(int seq);
    /// Also sorts the heroes by seq.
    int getEmptyHeroSeq();
    /// Recomputes the derived stats. Call it after any change of level, gear, training or totems.
    void setHeroStat(int seq);
    int getBattlePoint(int seq);
    bool checkSameHero(int heroId) const;
    /// Whether every recruitable hero of that grade is owned.
    bool getHeroOpenAllByGrade(int grade) const;
    std::string getHeroSkin(int heroId) const;
    /// By HeroCoupon.
    int getHeroCouponCnt(int index) const;
    /// Saves. A negative count spends.
    void addHeroCoupon(int index, int count);
    /// Pads the shorter coupon list of older saves.
    void checkHeroCouponCnt();

    // ---- Dishes and recipes ----

    /// Fills four ids and four counts; leaves them alone for an unknown dish.
    void getFoodIngredient(int foodId, int* ids, int* counts) const;
    /// What one portion sells for, at the grade of the owned recipe.
    int getFoodPrice(int foodId) const;
    bool isExistRecipe(int foodId) const;
    /// Saves. Does nothing when the recipe is owned.
    void addFoodRecipe(int foodId);
    /// Learns every dish whose ingredients are now all discovered, and appends it to newRecipeIds.
    void checkMakableFood();
    /// The mastery needed to leave a grade.
    static int getFoodUpgradeMax(int grade);
    /// Gems for the next upgrade of an owned recipe.
    int getFoodUpgradeCost(int foodId) const;
    /// Whether some recipe can be upgraded; also noted in recipeUpgradeReady.
    bool checkFoodMasterMax();
    /// Whether a large order for the dish has arrived.
    bool isLargeOrder(int foodId) const;
    /// A random owned dish; the starter dish when none qualifies.
    int getRandomFood(bool excludeSpecial, bool onlyMakable) const;
    /// A random discovered ingredient; the fallback ingredient when none qualifies.
    int getRandomIngredient(bool gradeTwoToFive) const;

    // ---- Totems, chefs and dresses ----

    /// A random totem id for a totemTarget; 0 when the data has no candidate.
    int getRandomTotem(TotemRoll roll, int target) const;
    /// Also sorts the inventory's totems by seq.
    int getEmptyItemSeq();
    /// Gives the inventory's totem of that seq its value and target.
    void setItemValue(int seq);
    /// In medals.
    static int getTotemSellPriceWithGrade(int grade) { return grade * grade * 2; }
    int getTotemSellPriceWithId(int totemId) const;
    /// Recomputes the chef's bonuses from the totems worn.
    void setChefStat(int num);

    int getDressPrice(int dressId) const;
    int getDressDesc(int dressId) const;
    bool isExistDress(int dressId) const;
    /// False when it is owned already.
    bool addDress(int dressId, bool save);

    // ---- The collection. Store changes with UserDatabase::saveCollection ----

    /// Id 0 counts as discovered, and as marked.
    bool isExistOpenedItem(int id) const;
    bool isExistNewItem(int id) const;
    /// Discovers the id and marks it as new; false when it was known.
    bool addOpenedItem(int id);
    /// The same, but returns its index in openedIds, or -1.
    int addOpenedItemReturnInt(int id);
    void addNewItem(int id);
    void removeNewItem(int id);
    /// For the developer panel. Saves.
    void collectionOpenAll();

    // ---- Village and expeditions ----

    /// Rolls a monster and its rewards into that bounty.
    void setWantedMonster(int seq);
    void setBuildingRewardShow(int lot, bool show);
    /// The floor to pass on a map to open the next one.
    static int getNextMapOpenStage(int map);

    // ---- Mail and purchases ----

    /// All zeros for an id that the mailbox lacks.
    gmMailData getMail(int id) const;
    /// In the mailbox's order.
    std::vector<gmMailData> getMails() const;
    /// Removes the mail, grants its reward and saves both. Answers as grantReward does.
    bool receiveMail(int id);
    /// Grants and saves a RewardType. False, with nothing granted, for a type that no mail can carry and for
    /// an id that is no object of the type's kind. RewardType::SignOut signs the player out.
    bool grantReward(int rewardType, int id, int count);

    /// By PackageIndex.
    bool getBuyPackageFlag(int index) const;
    void setBuyPackage(int index, bool save);
    /// Whether all the packages that the restaurant offers are bought.
    bool getPackageBuyAll() const;
    bool getBannerRemoveFlag() const;
    /// Memory only.
    void setBannerRemoveFlag(bool removed);
    /// Saves, and has the banner taken off the screen.
    void removeBannerByCoupon();

    // ---- The player's records ----

    std::vector<gmHeroData> heroes;
    std::vector<gmDungeonData> dungeons;
    std::vector<gmChefData> chefs;
    std::vector<gmFoodData> recipes;
    std::vector<gmRequestData> largeOrders;
    std::vector<gmVillageData> villageLots;
    std::vector<gmNpcData> npcs;
    std::vector<gmTimerData> timers;
    std::vector<gmWantedData> wantedList;
    std::vector<gmShopData> villageShop;
    std::vector<gmTempleItem> templeItems;
    std::vector<int> wheelOrder;   ///< The seqs of templeItems as the wheel lays them out.
    std::vector<int> todayMenu;    ///< Dish ids.
    std::vector<int> openedIds;    ///< Everything ever obtained.
    std::vector<int> newIds;       ///< What still carries the "new" mark.
    std::vector<int> newRecipeIds; ///< Learned by discovery and not yet revealed.
    std::vector<int> dresses;
    std::vector<int> contestPartySeqs;

    // As the database holds them. Use the typed operations above and UserInventory's money.
    backend::Variant::Map moneyMap;
    backend::Variant::Map userMap;
    std::map<int, backend::Variant> mailbox;

    // For each seasonal event, at index event - 1.
    std::array<std::map<std::string, int64_t>, SeasonalEvent::Count> eventLog;
    std::array<std::map<std::string, gmEventShopData>, SeasonalEvent::Count> eventShop;
    std::array<std::vector<eventGoalData>, SeasonalEvent::Count> eventGoals;

    // ---- Clock and queues ----

    /// Milliseconds. The scenes advance it every second, and the server sets it right.
    int64_t serverTime = 0;
    std::vector<dataEventCode> eventQueue;
    /// Reads of shared records that UserDatabase::pollPendingReads has yet to apply.
    std::vector<backend::Future<backend::DataSnapshot>> pendingReads;

    // ---- Sign-in ----

    LoginState loginState = LoginState::Pending;
    bool loginInProgress = false;
    bool reLoginForDeletion = false; ///< The next provider token is for UserDatabase::reAuth.
    int loginRendezvous = 0;         ///< 1 once one of the two databases has echoed the sign-in.
    bool echoSuspended = false;      ///< The re-entry scene is up: sign-in echoes are ignored.
    bool userDataLoaded = false;
    int64_t loginTime = 0;
    bool loginTimeSent = false;

    // ---- Remote configuration ----

    int optionalUpdateVersion = 0;
    int forcedUpdateVersion = 0;
    int noticeShowVersion = 0;
    std::string noticeText;
    int videoAdsType = 0;
    int showInterCnt = 5;

    // ---- Values that screens share; none is stored online ----

    int64_t inappBuyCount = 0;
    int pendingInappIndex = 0;
    std::string billedProductId;
    bool foregroundReturn = false;
    bool noConnectNotice = false;
    bool noConnectNoticeShown = false;
    bool resetNotice = false;
    bool crossPromoShown = false;
    float bannerHeight = 0;
    float screenBaseY = 100; ///< The height of the bottom menu.
    int heroSortCode = 0;
    int recipeSortCode = 0;
    int buildingSortCode = 0;
    std::array<int, AchievementIndex::UsedCount> achievementSnapshot{};
    int currentEvent = SeasonalEvent::None; ///< The last event found running.
    bool recipeUpgradeReady = false;
    GameState gameState = GameState::Village;
    bool feverActive = false;
    bool cropRainActive = false;
    float cropRainLeft = 0; ///< Counts the seconds that the rain has lasted.
    int contestSlimeType = 0;
    int64_t contestResetTime = 0;
    int partyPopupReturn = 0;
    int speedUpCheat = 0;

private:
    GameData();
    GameData& operator=(GameData&&) = default;

    static GameData* pGameData;

    std::array<StaticDocument, kStaticDocumentCount> documents;
};
