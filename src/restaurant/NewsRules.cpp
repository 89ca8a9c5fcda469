/*
 * Looks through the stored game data for something worth the player's attention and changes none
 * of it. The list checks stop at the first entry that qualifies, and an empty list contributes
 * nothing. `lessonForQuest` instead maps a quest to a tutorial step, in two cases depending on
 * what the player already has.
 */
#include "restaurant/NewsRules.h"

#include "goals/AchievementRules.h"
#include "restaurant/RestaurantCodes.h"
#include "state/GameData.h"
#include "state/UserInventory.h"

#include <algorithm>

namespace {
constexpr int kLessonMap = 2;
constexpr size_t kBountiesOfANovice = 2;
} // namespace

bool hasClaimableAchievement() {
    // Relies on the achievement types being consecutive numbers from Daily to Challenge.
    for (int type = AchievementType::Daily; type <= AchievementType::Challenge; ++type)
        if (hasAchievementNews(type)) return true;
    return false;
}

bool hasArrivedLargeOrder() {
    return std::ranges::any_of(GameData::getInstance()->largeOrders,
                               [](const gmRequestData& order) { return order.isArrived == 1; });
}

bool hasDeliverableLargeOrder() {
    return std::ranges::any_of(GameData::getInstance()->largeOrders, [](const gmRequestData& order) {
        // Each order is compared with the stock on its own: 10 portions satisfy an order for 6 and
        // another for 8, though not both together.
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
    // A timer with less than a second left already counts as run out.
    return data->getTimerRemaining(TimerId::ShopFreeGem) < kSecondMs ||
           data->getTimerRemaining(TimerId::ShopVideoReward) < kSecondMs;
}

int lessonForQuest(int questId) {
    using namespace TutorialStep;
    const auto* data = GameData::getInstance();
    switch (questId) {
    // This lesson and the next are returned whatever the player's progress; the two cases that
    // read `data` can answer Resting.
    case kLargeOrderQuest: return LargeOrderLesson;
    case kAchievementQuest: return AchievementLesson;
    // Up to two entries in `wantedList` still give the lesson; a third one ends it.
    case ObjectId::quest(8): return data->wantedList.size() > kBountiesOfANovice ? Resting : LotLesson;
    case ObjectId::quest(15):
        // One expedition on the lesson's map is enough to skip the lesson.
        return std::ranges::count(data->dungeons, kLessonMap, &gmDungeonData::dungeonType) > 0 ? Resting
                                                                                               : MapLesson;
    case ObjectId::quest(18): return NicknameLesson;
    default: return Resting;
    }
}
