#include "restaurant/NewsRules.h"

#include "restaurant/RestaurantCodes.h"
#include "state/GameData.h"
#include "state/UserInventory.h"

#include <algorithm>

namespace {
constexpr int kChallengeLevel = 100;
constexpr int kLessonMap = 2;
constexpr size_t kBountiesOfANovice = 2;

bool isClaimable(int index) {
    using namespace AchievementIndex;
    const auto* data = GameData::getInstance();
    const int value = data->getAchievementValue(index);
    const int claims = data->getAchievementState(index);
    const int goal = catalog::achievement(ObjectId::FirstAchievement + index).goal();
    if (isRepeatable(index)) return value >= data->getContinueAchieveGoalCnt(index, 0);
    if (index >= Dungeon1Floor && index <= VillageLots) return value >= (claims + 1) * goal;
    const bool open = isDaily(index) || data->getUserInt(UserDataKey::Level) >= kChallengeLevel;
    return open && claims == 0 && value >= goal;
}
} // namespace

bool hasClaimableAchievement() {
    for (int index = 0; index <= AchievementIndex::ChallengeMoreRecipes; ++index)
        if (isClaimable(index)) return true;
    return false;
}

bool hasArrivedLargeOrder() {
    return std::ranges::any_of(GameData::getInstance()->largeOrders, &gmRequestData::isArrived);
}

bool hasDeliverableLargeOrder() {
    return std::ranges::any_of(GameData::getInstance()->largeOrders, [](const gmRequestData& order) {
        return order.isArrived && UserInventory::getInstance()->getItemCnt(order.foodId) >= order.cnt;
    });
}

bool hasFullExpeditionBag() {
    return std::ranges::any_of(GameData::getInstance()->dungeons,
                               [](const gmDungeonData& slot) { return slot.itemCnt >= slot.bagCapacity(); });
}

bool hasVillageReward() {
    const auto* data = GameData::getInstance();
    return std::ranges::any_of(data->villageLots, &gmVillageData::rewardShow) ||
           data->isTimerDue(TimerId::FreeRecruit);
}

bool hasShopReward() {
    const auto* data = GameData::getInstance();
    return data->getTimerRemaining(TimerId::ShopFreeGem) < kSecondMs ||
           data->getTimerRemaining(TimerId::ShopVideoReward) < kSecondMs;
}

int lessonForQuest(int questId) {
    using namespace TutorialStep;
    const auto* data = GameData::getInstance();
    switch (questId) {
    case kLargeOrderQuest: return LargeOrderLesson;
    case kAchievementQuest: return AchievementLesson;
    case ObjectId::quest(8): return data->wantedList.size() > kBountiesOfANovice ? Resting : LotLesson;
    case ObjectId::quest(15):
        return std::ranges::count(data->dungeons, kLessonMap, &gmDungeonData::dungeonType) > 0 ? Resting
                                                                                               : MapLesson;
    case ObjectId::quest(18): return NicknameLesson;
    default: return Resting;
    }
}
