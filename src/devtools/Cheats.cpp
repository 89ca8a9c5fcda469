/*
 * Changes the shared game state on behalf of a button, and for some cheats then writes it out.
 * Every call goes through the singletons wrapped by data(), database() and inventory(), so a
 * change is at once visible to other code that reads them. Where a record is saved explicitly, the
 * change in memory comes first and the save after it. Lookups that may find nothing, such as those
 * for a timer, recipe, npc or user, end quietly without a change.
 */
#include "devtools/Cheats.h"

#include "platform/backend/Auth.h"
#include "platform/engine/Director.h"
#include "platform/engine/Settings.h"
#include "shell/AndroidUtil.h"
#include "shell/TitleTempScene.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/SaveData.h"
#include "state/SettingKeys.h"
#include "state/StateHost.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

#include <algorithm>
#include <cstdint>

namespace cheats {
namespace {

constexpr int kExperience = 10'000;
constexpr int kStack = 100;
constexpr int kFirstTotem = 10170001;
constexpr int kLastTotem = 10170055;
constexpr int kStatuesEach = 2;

GameData& data() {
    return *GameData::getInstance();
}

UserDatabase& database() {
    return *UserDatabase::getInstance();
}

UserInventory& inventory() {
    return *UserInventory::getInstance();
}

// Ends a timer by moving its target to the present server time, so that nothing is left to wait
// for. An id without timer data is skipped.
void makeDue(TimerId id) {
    if (gmTimerData* timer = data().getTimerData(id)) timer->targetSec = data().serverTime;
}

} // namespace

void addEveryTotem() {
    for (int id = kFirstTotem; id <= kLastTotem; ++id) {
        // Asked for again in each round, because the totem inserted in the last round has taken
        // its number.
        const int seq = data().getEmptyItemSeq();
        if (inventory().insertItem({.id = id, .cnt = 1, .grade = catalog::totem(id).grade(), .seq = seq},
                                   false))
            database().saveCollection();
        data().setItemValue(seq);
    }
    // One save after the loop covers the 55 totems from 10170001 to 10170055.
    database().saveData(RecordKind::Totem);
}

void addExperience() {
    // The sum is made in 64 bits and capped before the cast. With 2,147,480,000 points, adding
    // 10,000 would pass the largest int, so the result stays at 2,147,483,647.
    const int exp = static_cast<int>(
        std::min<int64_t>(int64_t{data().getUserInt(UserDataKey::Exp)} + kExperience, INT32_MAX));
    data().setUserDataInt(UserDataKey::Exp, exp);
    SaveData::getInstance()->setExp(exp);
}

// Stores the quest's own target as its count. Once the step is past LastQuest nothing happens, and
// the catalog isn't asked for a quest beyond the end.
void completeQuest() {
    const int quest = data().getQuestStep();
    if (quest <= ObjectId::LastQuest)
        data().storeUserDataInt(UserDataKey::QuestCnt, catalog::quest(quest).target());
}

// Gives each repeatable achievement its own random value of at least 500. A unit() of 0.5 gives
// 250 + 500 = 750. The loop relies on RepeatServe to RepeatBounty being consecutive indices.
void fillRepeatableAchievements() {
    for (int index = AchievementIndex::RepeatServe; index <= AchievementIndex::RepeatBounty; ++index)
        data().setAchievementValue(index, static_cast<int>(GameRandom::unit() * 500) + 500);
}

void resetPackages() {
    for (int package = 0; package < PackageIndex::ListSize; ++package)
        data().setUserListInt(UserDataKey::Pack, package, 0);
    // The whole list is cleared first, so one save is enough.
    database().saveUserData(UserDataKey::Pack);
}

void buyFiveHeroPackage() {
    data().setBuyPackage(PackageIndex::FiveHero, true);
}

void toggleBanner() {
    data().setBannerRemoveFlag(!data().getBannerRemoveFlag());
    database().saveUserData(UserDataKey::BannerFlag);
    StateHost::get().bannerRemoved(); // Shows the banner as well, when the flag is off.
}

// Covers the timers from DarkCooldown to the end of the enum. A new TimerId placed in that range
// is expired here as well, so the order of the enum matters.
void expireEventTimers() {
    for (int id = static_cast<int>(TimerId::DarkCooldown); id < kTimerCount; ++id)
        makeDue(TimerId{id});
    database().saveData(RecordKind::Timer);
}

void callBalloon() {
    makeDue(TimerId::Balloon); // Not 0, which the restaurant takes for a timer that has never run.
}

// Moves the clock itself and leaves the timers alone. Whatever is measured against serverTime,
// including targets that makeDue sets later, follows the moved clock.
void skipTwoHours() {
    data().serverTime += 2 * kHourMs;
}

// Sends a random score: a next() of 2345 gives 345 + 10 = 355.
void sendContestScore() {
    database().saveDataDb2(SharedRecord::ContestRank, 0, GameRandom::next() % 1000 + 10);
}

// Adds two each of two statues and the fever ticket. A stack already held grows, and an id not
// held gets a new entry, so no second stack of the same id arises.
void addStatues() {
    for (const int id : {ObjectId::statue(4), ObjectId::statue(5), ObjectId::FeverTicket}) {
        if (invenItem* held = inventory().getInvenItem(id))
            held->cnt += kStatuesEach;
        else
            inventory().etcItems.push_back({.id = id, .cnt = kStatuesEach});
    }
    database().saveDataDb2(SharedRecord::EtcItems);
}

void openEverything() {
    data().storeUserDataInt(UserDataKey::OpenedDungeon, kDungeonMapCount);
    data().collectionOpenAll();
}

bool toggleGameSpeed() {
    // Any value other than 1 counts as normal speed, so the first press then turns the cheat on.
    const bool fast = data().speedUpCheat != 1;
    data().speedUpCheat = fast;
    // Takes no argument, so the flag has to be set before this call.
    CommonScene::applyGameSpeed();
    Settings::getInstance()->setInt(SettingKey::CheatGameSpeed, fast);
    Settings::getInstance()->flush();
    return fast;
}

void addIngredients(int ingredientId) {
    inventory().addItem(ingredientId, kStack);
}

void addDishes(int dishId) {
    inventory().addItem(dishId, kStack);
    data().addFoodRecipe(dishId);
}

void masterRecipe(int dishId) {
    gmFoodData* recipe = data().getFoodRecipeData(dishId);
    if (!recipe) return;
    recipe->grade = kMaxGrade;
    database().saveRecipeData(dishId);
}

void befriend(int npcId) {
    gmNpcData* npc = data().getNpc(npcId);
    if (!npc) return;
    // The limit is the npc's own max_like, so the value can't pass it.
    npc->likability = npc->max_like;
    database().saveNpcData(npcId);
}

void unlinkProvider(const char* providerId) {
    if (backend::User* user = database().getCurrentUser()) user->Unlink(providerId);
}

void reloadScene() {
    Director::getInstance()->replaceScene(create<TitleTempScene>());
}

void wipeAndReload() {
    // The wipe precedes the new scene, which therefore starts from the cleared state.
    data().wipeProgress();
    reloadScene();
}

void eraseAndQuit() {
    data().rebuild();
    // Runs before signout, while the player is still signed in. Quitting comes last because
    // nothing after it could be relied on to run.
    database().resetData();
    database().signout();
    AndroidUtil::callVoidFunc("exitGame");
}

} // namespace cheats
