/*
 * Turns the stored value and state of each achievement into progress for its row, and carries out
 * claims. The achievement's type decides how both numbers are read: a repeatable one spends its
 * value on goals, a stepped one raises its goal with the state, and the rest compare once and then
 * count as finished. A claim checks achievementProgress first, then advances the record, then
 * pays. synchroniseAchievements copies counts kept in other records, such as dungeon stages and
 * built lots, into the values and saves them.
 */
#include "goals/AchievementRules.h"

#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "village/LotRules.h"
#include "village/Lots.h"

#include <algorithm>

using namespace AchievementIndex;

namespace {

constexpr int kChallengeLevel = 100;

void saveValues() {
    UserDatabase::getInstance()->saveUserData(UserDataKey::AchievementValues);
}

void saveStates() {
    UserDatabase::getInstance()->saveUserData(UserDataKey::AchievementStates);
}

// DailyAll ends the range and is left out, so the achievement for finishing the daily missions
// does not count itself. The loop relies on the daily indexes lying side by side from DailyCook up
// to DailyAll.
int claimedDailyMissions(const GameData& data) {
    int claimed = 0;
    for (int index = DailyCook; index < DailyAll; ++index)
        claimed += data.getAchievementState(index) == 1;
    return claimed;
}

// Values move upwards here and a lower or equal count is ignored, so true means that there is
// something to save. Saving is left to the caller.
bool raiseValue(GameData& data, int index, int value) {
    if (data.getAchievementValue(index) >= value) return false;
    data.setAchievementValue(index, value);
    return true;
}

/// Takes up to `most` goals off a repeatable achievement's value, in memory, and returns how many.
int completeRepeatable(GameData& data, int index, int most) {
    int value = data.getAchievementValue(index);
    int completions = 0;
    // The completion count in GameData is added to after the loop, so the second argument is how
    // many goals lie beyond the stored count. With a value of 25 and next goals of 10, 12 and 14,
    // two are taken, 3 stays as the value and 2 is returned. The post-increment subtracts the same
    // goal that the condition has just tested.
    while (completions < most && value >= data.getContinueAchieveGoalCnt(index, completions))
        value -= data.getContinueAchieveGoalCnt(index, completions++);
    data.setAchievementValue(index, value);
    data.addAchievementCompleteCnt(index, completions);
    return completions;
}

void advance(GameData& data, int index) {
    switch (achievementAt(index).type()) {
    case AchievementType::Daily:
        // The state must be set before claimedDailyMissions runs, or the mission claimed now would
        // be missing from the value of DailyAll.
        data.setAchievementState(index, 1);
        data.setAchievementValue(index, 0);
        data.setAchievementValue(DailyAll, claimedDailyMissions(data));
        return saveValues();
    case AchievementType::Repeatable:
        // One goal per claim: what the value holds beyond it stays for the next claim. Both the
        // value and the completion count have changed, hence the two saves.
        completeRepeatable(data, index, 1);
        saveStates();
        return saveValues();
    default: return data.setAchievementState(index, data.getAchievementState(index) + 1);
    }
}

void pay(GameData& data, const catalog::Achievement& achievement) {
    UserInventory* inventory = UserInventory::getInstance();
    const int reward = achievement.reward();
    switch (achievement.rewardType()) {
    // For money and contracts the reward number is an amount; for a dress it is handed to addDress
    // in place of one.
    case AchievementReward::Gold: return inventory->addMoney(MoneyType::Gold, reward);
    case AchievementReward::Medal: return inventory->addMoney(MoneyType::Medal, reward);
    case AchievementReward::Gem: return inventory->addMoney(MoneyType::Gem, reward);
    case AchievementReward::Contract: return data.addHeroCoupon(HeroCoupon::Normal, reward);
    case AchievementReward::Dress: data.addDress(reward, true);
    }
}

} // namespace

catalog::Achievement achievementAt(int index) {
    return catalog::achievement(ObjectId::FirstAchievement + index);
}

std::vector<int> achievementsOfType(int type) {
    std::vector<int> indexes;
    for (const catalog::Achievement& achievement : catalog::achievements())
        if (achievement.type() == type) indexes.push_back(achievement.id() - ObjectId::FirstAchievement);
    return indexes;
}

AchievementProgress achievementProgress(int index) {
    const GameData* data = GameData::getInstance();
    const catalog::Achievement achievement = achievementAt(index);
    const int64_t value = data->getAchievementValue(index);
    const int64_t goal = achievement.goal();
    // For a stepped achievement the state is the number of steps claimed; for the default case it
    // merely tells claimed from unclaimed.
    const int64_t claims = data->getAchievementState(index);

    switch (achievement.type()) {
    case AchievementType::Repeatable: return {value, data->getContinueAchieveGoalCnt(index, 0)};
    // The goal grows by its own size with each claim: a catalog goal of 5 with two claims behind
    // it asks for 15. The value is not reduced by a claim, unlike that of a repeatable
    // achievement.
    case AchievementType::Stepped: {
        if (index != VillageLots) return {value, goal * (claims + 1)};
        // The first buildings are shown in the row, but are no part of the stored value.
        const int64_t buildings = goal * (claims + 1) + kStartingLots;
        // Value and goal are both shifted by kStartingLots, so isClaimable gives the same answer
        // as it would on the stored numbers. A goal of one building more than kMaxLots is what
        // marks the row as maxed.
        return {.value = value + kStartingLots, .goal = buildings, .maxed = buildings == kMaxLots + 1};
    }
    // The value is capped for display, so 12 out of 10 shows as 10 and is still claimable.
    default: return {.value = std::min(value, goal), .goal = goal, .finished = claims != 0};
    }
}

bool areChallengesOpen() {
    return GameData::getInstance()->getUserInt(UserDataKey::Level) >= kChallengeLevel;
}

bool hasAchievementNews(int type) {
    if (type == AchievementType::Challenge && !areChallengesOpen()) return false;
    // The sixth map's achievement raises no mark.
    return std::ranges::any_of(achievementsOfType(type), [](int index) {
        return index != Dungeon6Floor && achievementProgress(index).isClaimable();
    });
}

void synchroniseAchievements() {
    GameData& data = *GameData::getInstance();
    bool changed = data.checkAchieveValueChange();
    for (int map = 1; map <= kDungeonMapCount; ++map)
        changed |= raiseValue(data, dungeonFloor(map), data.getDungeonStage(map));

    // A full village is stored at once; otherwise whatever changed above is.
    const int buildings = countBuiltLots();
    // The first condition turns false once the full count is stored, so a full village is not
    // written again on each call. Values raised by the dungeon loop go out with whichever save
    // runs.
    if (data.getAchievementValue(VillageLots) < kMaxLots - kStartingLots && buildings >= kMaxLots) {
        data.setAchievementValue(VillageLots, buildings - kStartingLots);
        saveValues();
    } else if (changed) {
        saveValues();
    }

    // The count of claimed daily missions is stored on its own.
    if (!data.checkAchievementValueComplete(DailyAll) &&
        raiseValue(data, DailyAll, claimedDailyMissions(data)))
        saveValues();
}

bool claimAchievement(int index) {
    if (!achievementProgress(index).isClaimable()) return false;
    GameData& data = *GameData::getInstance();
    // The record moves on before the reward is paid. The reward is read from the catalog, which
    // the advance does not alter.
    advance(data, index);
    pay(data, achievementAt(index));
    return true;
}

int64_t claimAllRepeatables() {
    GameData& data = *GameData::getInstance();
    int64_t gems = 0;
    for (const int index : achievementsOfType(AchievementType::Repeatable))
        gems += int64_t{achievementAt(index).reward()} * completeRepeatable(data, index, INT32_MAX);
    // Nothing is saved or paid when no gems were earned. Otherwise the loop has changed values and
    // counts in memory, and one pair of saves covers all the achievements together.
    if (gems <= 0) return 0;

    saveStates();
    saveValues();
    UserInventory::getInstance()->addMoney(MoneyType::Gem, gems);
    return gems;
}
