/*
 * Keeps the progress of quests and achievements in the player's user data. Achievement values and
 * states are two lists sharing one index; for repeatable achievements the state is the number of
 * completions. A few values are worked out from the player's current data instead of being stored,
 * so reads should go through getAchievementValue. setAchievementValueTemp takes a snapshot that
 * checkAchieveValueChange later compares with the present values.
 */
#include "state/Internals.h"
#include "state/UserDatabase.h"

using namespace AchievementIndex;

namespace {

int goalOf(int index) {
    return catalog::achievement(ObjectId::FirstAchievement + index).goal();
}

int countMasteredRecipes(const GameData& data) {
    return static_cast<int>(std::ranges::count(data.recipes, kMaxGrade, &gmFoodData::grade));
}

int countFriends(const GameData& data) {
    return static_cast<int>(std::ranges::count_if(
        data.npcs, [](const gmNpcData& npc) { return npc.likability >= npc.max_like; }));
}

void saveValues() {
    UserDatabase::getInstance()->saveUserData(UserDataKey::AchievementValues);
}

} // namespace

bool GameData::countQuest(std::initializer_list<int> questIds, int amount) {
    // Progress counts only while the current quest step is among the given ids; the result tells
    // the caller whether it did.
    if (!containsId(questIds, getQuestStep())) return false;
    storeUserDataInt(UserDataKey::QuestCnt, int64_t{getUserInt(UserDataKey::QuestCnt)} + amount);
    return true;
}

bool GameData::completeQuest(std::initializer_list<int> questIds) {
    if (!containsId(questIds, getQuestStep())) return false;
    // Sets the counter instead of adding to it, so a repeated call leaves it at 1.
    storeUserDataInt(UserDataKey::QuestCnt, 1);
    return true;
}

bool GameData::countAchievement(int index, int amount, bool save) {
    const StateGuard guard;
    // A daily achievement stops counting once its goal is reached or its state is no longer 0.
    // Other kinds go on counting past the goal.
    if (isDaily(index) && (getAchievementState(index) != 0 || checkAchievementValueComplete(index)))
        return false;
    addAchievementValue(index, amount);
    // With save off, a caller can count several achievements and write the list once.
    if (save) saveValues();
    return true;
}

int GameData::getAchievementValue(int index) const {
    switch (index) {
    // The value is one less than the current stage: at stage 8 it is 7.
    case ChallengeDungeon5: return saturate(int64_t{getDungeonStage(5)} - 1);
    case ChallengeLevel: return getUserInt(UserDataKey::Level);
    case ChallengeRecipes:
    case ChallengeMoreRecipes: return countMasteredRecipes(*this);
    case ChallengeFriends: return countFriends(*this);
    default: return getUserListInt(UserDataKey::AchievementValues, index);
    }
}

void GameData::setAchievementValue(int index, int value) {
    setUserListInt(UserDataKey::AchievementValues, index, value);
}

void GameData::addAchievementValue(int index, int amount) {
    // Adds to the stored number, not to getAchievementValue, which for some indexes returns a
    // figure that was never counted here.
    setAchievementValue(index,
                        saturate(int64_t{getUserListInt(UserDataKey::AchievementValues, index)} + amount));
}

int GameData::getAchievementState(int index) const {
    return getUserListInt(UserDataKey::AchievementStates, index);
}

// Writes to the database at once, unlike setAchievementValue, which changes memory only.
void GameData::setAchievementState(int index, int state) {
    setUserListInt(UserDataKey::AchievementStates, index, state);
    UserDatabase::getInstance()->saveUserData(UserDataKey::AchievementStates);
}

int GameData::getAchievementCompleteCnt(int index) const {
    return isRepeatable(index) ? getAchievementState(index) : 0;
}

// Changes memory only, so the caller has to save AchievementStates afterwards.
void GameData::addAchievementCompleteCnt(int index, int count) {
    if (isRepeatable(index))
        setUserListInt(UserDataKey::AchievementStates, index,
                       saturate(int64_t{getAchievementState(index)} + count));
}

int GameData::getContinueAchieveGoalCnt(int index, int moreCompletions) const {
    const int step = index == RepeatServe || index == RepeatMonster ? 5 : 1;
    // With a catalog goal of 50, three completions and one more asked for, RepeatServe gives 50 +
    // (1 + 3) * 5 = 70; an index with step 1 gives 54.
    return saturate(goalOf(index) + (int64_t{moreCompletions} + getAchievementCompleteCnt(index)) * step);
}

// Answers false for anything that is not daily, however high its value.
bool GameData::checkAchievementValueComplete(int index) const {
    return isDaily(index) && getAchievementValue(index) >= goalOf(index);
}

void GameData::checkNpcLikableValue() {
    // NpcFriends is a stored copy that needs this refresh, while ChallengeFriends is counted anew
    // on each read.
    setAchievementValue(NpcFriends, countFriends(*this));
    saveValues();
}

void GameData::setAchievementValueTemp() {
    // Goes through getAchievementValue, so a change in level or recipe grades also shows up as a
    // difference later.
    for (int index = 0; index < UsedCount; ++index)
        achievementSnapshot[index] = getAchievementValue(index);
}

bool GameData::checkAchieveValueChange() const {
    for (int index = 0; index < UsedCount; ++index)
        if (achievementSnapshot[index] != getAchievementValue(index)) return true;
    return false;
}
