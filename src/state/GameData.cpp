/*
 * Owns the single GameData instance and takes it through its life: loading, forgetting, wiping and
 * signing out. Each of these paths empties the in-memory records first and then calls initData,
 * which appends a new player's records and reads the fixed documents, so both the emptying and the
 * documents must come before it. The lifecycle and queue operations hold the static state lock,
 * while the lookups are plain searches by key. Local settings are kept apart from the records and
 * are written straight to Settings. The two pickers at the end choose a random entry from a list
 * of ids.
 */
#include "state/GameData.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Settings.h"
#include "state/GameRandom.h"
#include "state/Internals.h"
#include "state/SaveData.h"
#include "state/SettingKeys.h"
#include "state/StateHost.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

namespace {

constexpr int kDefaultHeroSort = 6000;
constexpr int kDefaultRecipeSort = 7000;
constexpr int kDefaultBuildingSort = 8000;

void storeSetting(const char* key, int value) {
    Settings::getInstance()->setInt(key, value);
    Settings::getInstance()->flush();
}

void emptyInventory() {
    UserInventory::getInstance()->reset();
    UserInventory::getInstance()->etcItems.clear();
}

/// Experience goes online only at a level-up, and a chef's portions only at the end of the batch.
void storeUnsaved(GameData& data) {
    // While the player's data has not arrived, or the re-entry scene is up, memory may hold only
    // starting values, and storing those would overwrite real progress.
    const bool ownsTheRecords = data.userDataLoaded && !data.echoSuspended;
    if (!ownsTheRecords) return;
    UserDatabase::getInstance()->saveData(RecordKind::Food);
    UserDatabase::getInstance()->saveData(RecordKind::Chef);
    const int64_t local = SaveData::getInstance()->getExp();
    // The larger count wins, so a copy that lags behind cannot lower the experience: with 500 in
    // the user map and 480 in the local save, 500 is stored.
    data.storeUserDataInt(UserDataKey::Exp, std::max(data.getUserDataInt(UserDataKey::Exp), local));
}

} // namespace

GameData* GameData::pGameData = nullptr;
// Recursive because the operations nest: init holds it while reset and initData take it again.
// Being static, it also outlives the instance and is untouched when rebuild assigns a new object.
std::recursive_mutex GameData::stateLock;

// The device's clock serves until the server's time is known. rebuild runs this constructor too,
// so the sort orders are read again from the settings.
GameData::GameData()
    : serverTime(Clock::nowMs()),
      heroSortCode(Settings::getInstance()->getInt(SettingKey::HeroSort, kDefaultHeroSort)),
      recipeSortCode(Settings::getInstance()->getInt(SettingKey::RecipeSort, kDefaultRecipeSort)),
      buildingSortCode(Settings::getInstance()->getInt(SettingKey::BuildingSort, kDefaultBuildingSort)) {}

GameData* GameData::getInstance() {
    if (!pGameData) pGameData = new GameData;
    return pGameData;
}

void GameData::deleteGameData() {
    const StateGuard guard;
    // The pointer is cleared before the destructor runs, and the guard can still unlock afterwards
    // because the mutex is no part of the object.
    delete std::exchange(pGameData, nullptr);
}

bool GameData::init() {
    const StateGuard guard;
    reset();
    const bool loaded = initJsonData();
    // Runs even after a failed load, so the starting records exist either way; the result speaks
    // for the documents alone.
    initData();
    return loaded;
}

// Covers the lists that initData appends to, which would otherwise hold the starting records
// twice. A new list filled by appending there belongs here as well.
void GameData::reset() {
    const StateGuard guard;
    userMap.clear();
    moneyMap.clear();
    heroes.clear();
    dungeons.clear();
    chefs.clear();
    recipes.clear();
    largeOrders.clear();
    todayMenu.clear();
    npcs.clear();
    villageLots.clear();
    openedIds.clear();
    newIds.clear();
    newRecipeIds.clear();
    dresses.clear();
}

// In place, because the screen that asks for it is still running and may hold this object or its documents.
void GameData::rebuild() {
    const StateGuard guard;
    // The assignment below replaces every member, the parsed documents included, so they are set
    // aside first and put back before initData reads the catalog.
    auto loadedDocuments = std::move(documents);
    *this = GameData();
    documents = std::move(loadedDocuments);
    // Must precede initData, which puts the starting ingredient into this same inventory.
    emptyInventory();
    initData();
}

void GameData::forgetProgress() {
    const StateGuard guard;
    emptyInventory();
    reset();
    // From here on come the lists and flags that reset() leaves alone. Sign-in fields such as
    // userDataLoaded are deliberately absent, and initData looks at that one.
    wantedList.clear();
    contestPartySeqs.clear();
    mailbox.clear();
    eventLog = {};
    eventShop = {};
    currentEvent = SeasonalEvent::None;
    feverActive = false;
    cropRainActive = false;
    initData();
}

void GameData::wipeProgress() {
    const StateGuard guard;
    resetUserDefault();
    emptyInventory();
    UserDatabase::getInstance()->resetData();
    forgetProgress();
    SaveData::getInstance()->createSaveData();
    resetNotice = true;
}

void GameData::logOutReplaceTitle() {
    const StateGuard guard;
    // Has to come first: rebuild clears userDataLoaded and the records, after which there would be
    // nothing left to store.
    storeUnsaved(*this);
    resetUserDefault();
    UserDatabase::getInstance()->signout();
    SaveData::getInstance()->createSaveData();
    rebuild();
    StateHost::get().replaceTitleScene();
}

gmHeroData* GameData::getHero(int seq) {
    return findRecord(heroes, &gmHeroData::seq, seq);
}

gmDungeonData* GameData::getDungeonData(int dungeonNum) {
    return findRecord(dungeons, &gmDungeonData::dungeonNum, dungeonNum);
}

gmChefData* GameData::getChef(int num) {
    return findRecord(chefs, &gmChefData::num, num);
}

gmFoodData* GameData::getFoodRecipeData(int foodId) {
    return findRecord(recipes, &gmFoodData::foodId, foodId);
}

gmRequestData* GameData::getLargeOrder(int seq) {
    return findRecord(largeOrders, &gmRequestData::seq, seq);
}

gmVillageData* GameData::getVillageData(int villageNum) {
    return findRecord(villageLots, &gmVillageData::villageNum, villageNum);
}

gmNpcData* GameData::getNpc(int npcId) {
    return findRecord(npcs, &gmNpcData::npcId, npcId);
}

gmTimerData* GameData::getTimerData(TimerId id) {
    return findRecord(timers, &gmTimerData::type, id);
}

gmWantedData* GameData::getWantedData(int seq) {
    return findRecord(wantedList, &gmWantedData::seq, seq);
}

gmShopData* GameData::getShopData(int seq) {
    return findRecord(villageShop, &gmShopData::seq, seq);
}

gmTempleItem* GameData::getTempleItem(int seq) {
    return findRecord(templeItems, &gmTempleItem::seq, seq);
}

int GameData::getSavedDress() {
    return Settings::getInstance()->getInt(SettingKey::Dress, ObjectId::StarterDress);
}

void GameData::setSavedDress(int dressId) {
    storeSetting(SettingKey::Dress, dressId);
}

int GameData::getVillageType() {
    const int type = Settings::getInstance()->getInt(SettingKey::VillageType, VillageType::Home);
    // A stored number counts only if it is a valid seasonal event; anything else, such as a number
    // out of range, reads as the home village.
    return SeasonalEvent::isValid(type) ? type : VillageType::Home;
}

void GameData::setVillageType(int type) {
    storeSetting(SettingKey::VillageType, type);
}

// The sort orders stay in the settings, so they carry over to the next player on this device.
void GameData::resetUserDefault() {
    setVillageType(VillageType::Home);
    setSavedDress(ObjectId::StarterDress);
}

void GameData::queueEvent(dataEventCode code) {
    const StateGuard guard;
    eventQueue.push_back(code);
}

std::optional<dataEventCode> GameData::takeEvent() {
    const StateGuard guard;
    if (eventQueue.empty()) return std::nullopt;
    // Copied before the erase, which shifts the later events forward and would leave a reference
    // showing the wrong one.
    const dataEventCode oldest = eventQueue.front();
    eventQueue.erase(eventQueue.begin());
    return oldest;
}

bool GameData::takeEvent(dataEventCode code) {
    const StateGuard guard;
    const auto found = std::ranges::find(eventQueue, code);
    if (found == eventQueue.end()) return false;
    // Takes one occurrence only: with A, B, A queued, taking A leaves B, A, and a code queued
    // twice needs two calls.
    eventQueue.erase(found);
    return true;
}

// Both picks work in float, as the odds were tuned; a double would pick another entry near each boundary.
int pickOne(const std::vector<int>& candidates, int fallback) {
    if (candidates.empty()) return fallback;
    // With 4 candidates a draw of 0.6 gives 2.4, hence index 2. The clamp on the next line keeps
    // the index inside the list should the product ever reach the count.
    const auto index = static_cast<size_t>(static_cast<float>(candidates.size()) * GameRandom::unit());
    return candidates[std::min(index, candidates.size() - 1)];
}

/// 0 to 10000: the highest draws round up to a whole 10000, which the callers take modulo their count.
int drawTenThousandths() {
    constexpr float kDrawCount = 2147483648.0f;
    constexpr float kDrawScale = 10000;
    // Half of the draw count, 1073741824, gives 0.5 and so 5000. The cast drops the fraction.
    return static_cast<int>(static_cast<float>(GameRandom::next()) / kDrawCount * kDrawScale);
}

int pickByTenThousandths(const std::vector<int>& candidates, int fallback) {
    // An empty list returns before the modulo, which would divide by zero, and uses up no draw.
    // With 3 candidates a draw of 4321 picks index 1, and the extreme 10000 also wraps to 1.
    return candidates.empty() ? fallback : candidates[drawTenThousandths() % candidates.size()];
}
