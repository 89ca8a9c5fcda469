/*
 * Holds the rules for an event's offers and for the rewards that spending on them earns. buyOffer
 * adds an offer's cost to the spending in the event log, rewardProgress measures that total
 * against the reward table, and claimEventReward grants the next reward and saves the new step.
 * Spending is never reset between rewards, so each step's share is worked out by subtracting what
 * the earlier ones took.
 */
#include "shop/EventRules.h"

#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"

#include <algorithm>

namespace {

using EventRewards = std::array<EventRewardItem, kEventRewardSteps>;

// The last number in each entry is the total spending since the start, not the cost of that step:
// after 400 for the first reward, the second takes 600 more. The totals must therefore rise from
// entry to entry.
constexpr EventRewards rewards(int dish, int firstHero, int secondHero) {
    return {{{1, RewardType::Recipe, dish, 400},
             {2, RewardType::Hero, firstHero, 1000},
             {3, RewardType::EtcItem, ObjectId::statue(4), 2000},
             {4, RewardType::Hero, secondHero, 4000}}};
}

// Must stay in the order of the events' numbers, starting with SeasonalEvent::Dark, because the
// lookup uses the distance from it as the index.
constexpr std::array<EventRewards, SeasonalEvent::Count> eventRewardList{
    rewards(10010049, 10050092, 10050093), rewards(10010054, 10050095, 10050096),
    rewards(10010057, 10050097, 10050098), rewards(10010067, 10050100, 10050101)};

constexpr int kFragmentsPerOffer = 5;

/// What had to be spent in all for that many rewards.
int spentFor(int event, int claimed) {
    // The last of the claimed rewards sits at claimed - 1: for two claimed, entry 1 gives 1000.
    return claimed > 0 ? GameUtil::getEventRewardItem(event, claimed - 1).need : 0;
}

/// Some offers give a fixed number, whatever they show; 0 for a type that a stall does not hand out (a box
/// is opened by the popup).
int grantedCount(const gmEventShopData& offer) {
    switch (offer.itemType) {
    case RewardType::EtcItem:
    case RewardType::FeverTicket: return 1;
    case RewardType::ContractFragment: return kFragmentsPerOffer;
    case RewardType::Gem:
    case RewardType::Contract:
    case RewardType::PremiumContract:
    case RewardType::Ingredient: return offer.itemValue;
    default: return 0;
    }
}

} // namespace

namespace GameUtil {

// The step is limited to the table, so a step past the end gives the last reward. The event is
// not: at() throws for one outside the list.
EventRewardItem getEventRewardItem(int event, int step) {
    return eventRewardList.at(event - SeasonalEvent::Dark)[std::clamp(step, 0, kEventRewardSteps - 1)];
}

// The spending between two rewards: step 1 gives 1000 - 400 = 600. Once all are claimed it stays
// at the last step's 2000.
int getNeedRewardCnt(int event, int step) {
    const int last = std::min(step, kEventRewardSteps - 1);
    return spentFor(event, last + 1) - spentFor(event, last);
}

// What was spent since the last claimed reward: with 700 spent in all and one reward claimed, 300.
int getCurRewardUseCnt(int event, int step) {
    return UserDatabase::getInstance()->getEventLog(event, EventLogKey::Spent) - spentFor(event, step);
}

} // namespace GameUtil

namespace shop {

bool isEventRunning(int event) {
    return SeasonalEvent::isValid(event) && GameData::getInstance()->getCurrentEvent() == event;
}

RewardProgress rewardProgress(int event) {
    // A negative value in the log counts as no reward claimed.
    const int step = std::max(0, UserDatabase::getInstance()->getEventLog(event, EventLogKey::RewardStep));
    const int need = GameUtil::getNeedRewardCnt(event, step);
    // The cap affects only what is reported, and a surplus carries over. With 1100 spent and one
    // reward claimed this gives 600 of 600, and after the claim 100 of 1000.
    return {step, std::min(GameUtil::getCurRewardUseCnt(event, step), need), need};
}

int claimEventReward(int event) {
    if (!isEventRunning(event)) return 0;
    const RewardProgress progress = rewardProgress(event);
    if (!progress.canClaim()) return 0;
    const EventRewardItem reward = GameUtil::getEventRewardItem(event, progress.step);
    GameData* data = GameData::getInstance();
    if (reward.rewardType == RewardType::Recipe)
        data->addFoodRecipe(reward.id);
    else
        data->grantReward(reward.rewardType, reward.id, 1);
    // reward.step counts from 1, so it equals the index of the reward after this one, which is
    // what rewardProgress reads the step as.
    UserDatabase::getInstance()->saveEventLog(event, 0, 0, reward.step);
    return reward.id;
}

bool canBuyOffer(int event, const gmEventShopData& offer) {
    return isEventRunning(event) && offerExists(offer) && !isSoldOut(offer) &&
           UserInventory::getInstance()->canAfford(SeasonalEvent::currency(event), offer.cost);
}

bool buyOffer(int event, const gmEventShopData& offer) {
    if (!canBuyOffer(event, offer)) return false;
    UserDatabase* database = UserDatabase::getInstance();
    // This is the spending that counts towards the rewards. The payment itself is the separate
    // change to the player's money below.
    database->saveEventLog(event, 0, offer.cost, 0);
    UserInventory::getInstance()->addMoney(SeasonalEvent::currency(event), -offer.cost);
    database->saveEventShopBuyCnt(event, offer.seq, 1);
    database->saveDataDb2(SharedRecord::EventShop, event);
    // With a count of 0 the offer is paid for and recorded but nothing is granted here, and the
    // result is still true.
    if (const int count = grantedCount(offer); count > 0)
        GameData::getInstance()->grantReward(offer.itemType, offer.itemId, count);
    return true;
}

// Only the largest unit that fits is named: 36 hours give 2 days, 90 minutes give 2 hours and 90
// seconds give 1 minute.
std::string cooldownText(int64_t remainingMs) {
    const auto amount = [](int64_t number, int unit) { return std::to_string(number) + " " + tr(unit); };
    // Days and hours round up, and minutes down.
    if (remainingMs >= kDayMs) return amount(remainingMs / kDayMs + 1, Text::DayUnit);
    if (remainingMs >= kHourMs) return amount(remainingMs / kHourMs + 1, Text::HourUnit);
    if (remainingMs >= kMinuteMs) return amount(remainingMs / kMinuteMs, Text::MinuteUnit);
    return "";
}

} // namespace shop
