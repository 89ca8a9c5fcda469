/*
 * Works out how far the player has come in a quest. measure() maps the quest's number to a value
 * read from the player's state and gives nothing for a quest that relies on a stored count.
 * questProgress then falls back on that count, and questStartCount picks the figure the count is
 * first set to. Yes-or-no goals are measured as 0 or 1.
 */
#include "goals/QuestRules.h"

#include "platform/engine/Settings.h"
#include "state/GameData.h"
#include "state/SettingKeys.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "village/BountyRules.h"
#include "village/LotRules.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kTomato = 10000107;
constexpr int kCoconut = 10000113;
constexpr int kBeef = 10000118;

// The largest value among the records, or 0 if there are none or all are negative. std::invoke
// lets valueOf be a member pointer as well as a callable.
template <class Records, class Value>
int highest(const Records& records, Value valueOf) {
    int best = 0;
    for (const auto& record : records)
        best = std::max<int>(best, std::invoke(valueOf, record));
    return best;
}

int64_t money(MoneyType type) {
    return UserInventory::getInstance()->getUserMoney(type);
}

int held(int itemId) {
    return UserInventory::getInstance()->getItemCnt(itemId);
}

// Counts that grade and better, so a recipe of grade 5 also serves the quests that ask for 2, 3 or
// 4.
int64_t recipesOfGrade(const GameData& data, int least) {
    return std::ranges::count_if(data.recipes,
                                 [=](const gmFoodData& recipe) { return recipe.grade >= least; });
}

int64_t heroesWithJob(const GameData& data) {
    return std::ranges::count_if(
        data.heroes, [](const gmHeroData& hero) { return hero.weapon_id > ObjectId::StarterWeapon; });
}

bool wearsTotem() {
    // A totem counts as worn when its heroSeq is not 0.
    return std::ranges::any_of(UserInventory::getInstance()->totems, &invenItem::heroSeq);
}

bool hasEarnedAtFestival(int event) {
    // The spent total is asked as well, so a player who has used up all the festival's currency
    // still passes.
    return money(SeasonalEvent::currency(event)) > 0 ||
           UserDatabase::getInstance()->getEventLog(event, EventLogKey::Spent) > 0;
}

// clang-format off
/// By the quest's place in the chain. What a new player starts with does not count.
std::optional<int64_t> measure(const GameData& data, int number) {
    // A number without a case must give nullopt and not 0, since 0 would pass for a measure and
    // hide the stored count.
    switch (number) {
    // The truck and its kitchen
    case 9: case 21: case 38: case 44: case 90: return data.getUserInt(UserDataKey::Level);
    // One chef is taken off as the starting one: three chefs measure 2. std::ssize is signed, so
    // an empty list gives -1 instead of wrapping to a huge number.
    case 2: case 26: case 60: case 77:  return std::ssize(data.chefs) - 1;
    case 7: case 46: case 65: case 78:  return highest(data.chefs, &gmChefData::level);
    case 51:                            return highest(data.chefs, &gmChefData::craft_level);
    case 16:                            return recipesOfGrade(data, 2) > 0;
    case 47:                            return recipesOfGrade(data, 2);
    case 50: case 64:                   return recipesOfGrade(data, 3);
    case 66: case 76:                   return recipesOfGrade(data, 4);
    case 79: case 86:                   return recipesOfGrade(data, 5);
    case 18:                            return data.getNickname() != kDefaultNickname;
    case 25:                            return data.getUserInt(UserDataKey::TruckLevel) > 0;
    case 73:                            return data.getUserInt(UserDataKey::TruckLevel);
    case 42: case 62:                   return std::ssize(data.largeOrders);
    case 5:                             return data.getAchievementState(AchievementIndex::DailyAll) == 1;
    // Possessions
    case 15:                            return held(kTomato);
    case 58:                            return held(kCoconut);
    case 89:                            return held(kBeef);
    case 30: case 74:                   return money(MoneyType::Medal);
    case 48: case 69: case 87:
        // Gold stops at the quest's own target: with a target of 1000, a purse of 2500 measures
        // 1000.
        return std::min<int64_t>(money(MoneyType::Gold), catalog::quest(ObjectId::quest(number)).target());
    // Heroes and expeditions
    case 11: case 28:                   return heroesWithJob(data);
    // Met from level 8 on: a best hero of level 7 gives 0, one of level 8 gives 1.
    case 12:                            return highest(data.heroes, &gmHeroData::lv) > 7;
    case 31:                            return wearsTotem();
    case 32:                            return highest(data.heroes, &gmHeroData::invenCnt) > 3;
    case 6: case 13:                    return data.getDungeonStage(1) - 1;
    case 55:                            return data.getDungeonStage(2) - 1;
    case 82:                            return data.getDungeonStage(3) - 1;
    case 14: case 49: case 88:          return std::ssize(data.dungeons) - 1;
    case 33: case 68:                   return highest(data.dungeons, &gmDungeonData::bagCapacity);
    // The villages
    case 8:                             return std::ssize(data.villageLots) - kStartingLots;
    case 71:                            return std::ssize(data.wantedList) - kFirstBounties;
    case 23: case 54: case 67: case 80: return std::ranges::count_if(data.npcs, &gmNpcData::isRecipe);
    // The setting is read as true when it is absent, so the quest measures 0 until a false has
    // been stored.
    case 34:                            return !Settings::getInstance()->getBool(SettingKey::DarkVillageFirst, true);
    case 35:                            return hasEarnedAtFestival(SeasonalEvent::Dark);
    case 39:                            return hasEarnedAtFestival(SeasonalEvent::Santa);
    default:                            return std::nullopt;
    }
}
// clang-format on

} // namespace

std::optional<int> measureQuest(int questId) {
    // The serial alone is not enough, because an object of another kind may have the same one and
    // would be measured as a quest.
    if (prefixOf(questId) != ObjectIdPrefix::Quest) return std::nullopt;
    const auto progress = measure(*GameData::getInstance(), serialOf(questId));
    if (!progress) return std::nullopt;
    // A balance too large for an int stops at INT_MAX instead of turning into an unrelated number;
    // small negative measures are kept.
    return static_cast<int>(std::clamp<int64_t>(*progress, INT_MIN, INT_MAX));
}

// Of the measured quests, only these start from what is already there; the others start from 0 in the
// stored count, whatever the measure shows.
int questStartCount(int questId) {
    // Quest 2 starts from the chefs already there, while quest 15 starts from 0 even if the bag
    // holds some of its item. Each number here also has a case in measure(); one without a case
    // would start from 0 as well.
    static constexpr int kStartFromMeasure[] = {2,  6,  7,  8,  9,  11, 12, 13, 14, 16, 18, 21, 23, 25,
                                                26, 28, 30, 31, 32, 33, 34, 35, 38, 39, 42, 44, 46, 47,
                                                48, 49, 50, 51, 54, 60, 62, 64, 67, 74, 77, 80, 87, 88};
    if (prefixOf(questId) != ObjectIdPrefix::Quest ||
        std::ranges::count(kStartFromMeasure, serialOf(questId)) == 0)
        return 0;
    return measureQuest(questId).value_or(0);
}

int questProgress(int questId) {
    // For a measured quest the stored count plays no part, even when it is the higher of the two.
    return measureQuest(questId).value_or(GameData::getInstance()->getUserInt(UserDataKey::QuestCnt));
}
