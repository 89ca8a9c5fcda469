/*
 * Turns the score of a finished match into a grade, rewards and quest progress. tally works the
 * chefs' bonuses and the penalty into a final score, getRewardData finds the grade for it, and the
 * grade's column and count steer awardRewards. Each reward is rolled by drawReward and booked by
 * addReward in the inventory or in GameData. Nothing here remembers that a match was paid out, so
 * each call of awardRewards grants anew.
 */
#include "contest/ResultRules.h"

#include "contest/MatchRules.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/UserInventory.h"

#include <algorithm>
#include <cmath>

namespace contest {
namespace {

constexpr double kBonusPerLevel = 0.001;
constexpr double kPenaltyPerBadDrop = 0.02;
constexpr float kMaxBonus = 1;
constexpr float kMaxPenalty = 0.5f;

// Rows must rise by minimumScore, since getRewardData keeps the last one reached.
constexpr Grade kGrades[] = {
    {1, "f", 0, 1, 4},          {2, "d", 10'000, 1, 5},       {3, "c", 50'000, 2, 5},
    {4, "b", 100'000, 2, 6},    {5, "a", 500'000, 2, 7},      {6, "s", 2'000'000, 3, 7},
    {7, "ss", 5'000'000, 3, 8}, {8, "sss", 10'000'000, 3, 9},
};
/// A fragment reward is always this many pieces.
constexpr int kFragmentsPerReward = 5;
constexpr int kGradeD = 2;
constexpr int kGradeC = 3;
constexpr int kGradeDQuest = ObjectId::quest(59);
constexpr int kNoJunkQuest = ObjectId::quest(81);
constexpr int kGradeCQuest = ObjectId::quest(84);

struct RewardOdds {
    int type;
    int highestRoll[3]; ///< By column.
};
// The limits are inclusive and cumulative, so within a column they may not fall from one row to
// the next. In column 1, rolls 0 to 90 give a gem reward and 91 to 210 gold.
constexpr RewardOdds kRewardOdds[] = {
    {RewardType::Gem, {90, 90, 90}},
    {RewardType::Gold, {210, 195, 180}},
    {RewardType::ContractFragment, {220, 210, 200}},
    {RewardType::PremiumContract, {240, 240, 240}},
    {RewardType::Medal, {330, 325, 325}},
    {RewardType::Statue5Fragment, {335, 335, 340}},
    {RewardType::Statue4Fragment, {365, 370, 370}},
    {RewardType::LesserTotem, {455, 445, 440}},
    {RewardType::GreaterTotem, {480, 480, 480}},
    {RewardType::Contract, {500, 500, 500}},
};

// The result is cut to whole hundreds and is at least 100. A score of 50,000 has base 3343; luck
// 0.5 adds about 334, and 3677 becomes 3600.
int goldFor(int finalScore, float luck) {
    const double base = std::floor(std::pow(std::max(finalScore, 0), 0.75));
    const int gold = static_cast<int>(base + 0.2 * static_cast<float>(base * luck));
    return std::max(100, gold / 100 * 100);
}

int drawTotem(TotemRoll roll) {
    const int target =
        static_cast<int>(GameRandom::unit() * 100) % 2 == 0 ? totemTarget::Hero : totemTarget::Chef;
    return GameData::getInstance()->getRandomTotem(roll, target);
}

int drawItem(int type) {
    switch (type) {
    case RewardType::LesserTotem: return drawTotem(TotemRoll::Grade1To3);
    case RewardType::GreaterTotem: return drawTotem(TotemRoll::Grade3To5);
    case RewardType::ContractFragment: return ObjectId::ContractFragment;
    case RewardType::Statue5Fragment: return ObjectId::Statue5Fragment;
    case RewardType::Statue4Fragment: return ObjectId::Statue4Fragment;
    // Money and contracts carry no item, so their itemId is 0.
    default: return 0;
    }
}

} // namespace

Tally tally(int score, int badDrops, const std::vector<gmChefData>& chefs) {
    float chefBonus = 0;
    float craftBonus = 0;
    for (const gmChefData& chef : chefs) {
        // Each level is worth 0.1 percent, so the chefs need 1000 levels between them to reach the
        // cap of 1. Craft levels count the same way towards their own cap.
        chefBonus = static_cast<float>(chef.level * kBonusPerLevel + chefBonus);
        craftBonus = static_cast<float>(chef.craft_level * kBonusPerLevel + craftBonus);
    }
    // The penalty reaches its cap of one half at 25 bad drops; more of them cost nothing further.
    Tally result{score, std::min(chefBonus, kMaxBonus), std::min(craftBonus, kMaxBonus),
                 std::min(static_cast<float>(badDrops * kPenaltyPerBadDrop), kMaxPenalty)};
    const auto points = static_cast<float>(score);
    // The shares are summed first and applied to the score once. With bonuses of 0.5 and 0.25 and
    // a penalty of 0.5, 10,000 points become 12,500.
    result.finalScore =
        saturated(std::fma(points, result.chefBonus + result.craftBonus - result.penalty, points));
    return result;
}

const Grade& getRewardData(int finalScore) {
    // Starting at the first row gives a score below every minimum the lowest grade, so a reference
    // can be returned in each case.
    const Grade* reached = kGrades;
    for (const Grade& grade : kGrades)
        if (finalScore >= grade.minimumScore) reached = &grade;
    return *reached;
}

// column must be 1 to 3, as it indexes the limits directly. Roll 211 is a contract fragment in
// column 1 (limit 220) but a premium contract in column 3, where fragments end at 200. A roll
// above 500 gives 0.
int getResultReward(int column, int roll) {
    for (const RewardOdds& odds : kRewardOdds)
        if (roll <= odds.highestRoll[column - 1]) return odds.type;
    return 0;
}

int getRewardCnt(int finalScore, int type, float luck) {
    switch (type) {
    case RewardType::Gold: return goldFor(finalScore, luck);
    // With luck below 1 this gives 5 to 7 gems, and the next case 10 to 14 medals.
    case RewardType::Gem: return 5 + static_cast<int>(luck * 3);
    case RewardType::Medal: return 10 + static_cast<int>(luck * 5);
    case RewardType::Contract:
    case RewardType::PremiumContract:
    case RewardType::LesserTotem:
    case RewardType::GreaterTotem: return 1;
    case RewardType::ContractFragment:
    case RewardType::Statue5Fragment:
    case RewardType::Statue4Fragment: return kFragmentsPerReward;
    default: return 0;
    }
}

contestRewardData drawReward(int finalScore, int column) {
    // The roll is taken from the draw as a float, as the odds table was drawn up.
    const int type = getResultReward(column, static_cast<int>(GameRandom::unit() * kRewardRolls));
    // Only the money's counts are left to chance.
    const bool lucky = type == RewardType::Gold || type == RewardType::Gem || type == RewardType::Medal;
    // Types with a fixed count get luck 0 and use up no random number for it.
    const int count = getRewardCnt(finalScore, type, lucky ? GameRandom::unit() : 0);
    return {type, count, drawItem(type)};
}

std::vector<contestRewardData> awardRewards(int finalScore) {
    // A final score of 120,000 is grade 4, which means six rewards from column 2.
    const Grade& grade = getRewardData(finalScore);
    std::vector<contestRewardData> rewards;
    for (int i = 0; i < grade.rewardCount; ++i) {
        rewards.push_back(drawReward(finalScore, grade.rewardColumn));
        addReward(rewards.back());
    }
    return rewards;
}

void addReward(const contestRewardData& reward) {
    UserInventory* inventory = UserInventory::getInstance();
    // count is read for money alone. The other amounts are fixed here and must agree with
    // getRewardCnt, or the reward shown would differ from the one granted. A type without a case,
    // such as 0, grants nothing.
    switch (reward.type) {
    case RewardType::Gold: return inventory->addMoney(MoneyType::Gold, reward.count);
    case RewardType::Gem: return inventory->addMoney(MoneyType::Gem, reward.count);
    case RewardType::Medal: return inventory->addMoney(MoneyType::Medal, reward.count);
    case RewardType::Contract: return GameData::getInstance()->addHeroCoupon(HeroCoupon::Normal, 1);
    case RewardType::PremiumContract: return GameData::getInstance()->addHeroCoupon(HeroCoupon::Premium, 1);
    case RewardType::LesserTotem:
    case RewardType::GreaterTotem: inventory->addTotem(reward.itemId); return;
    case RewardType::ContractFragment:
    case RewardType::Statue5Fragment:
    case RewardType::Statue4Fragment: inventory->addItem(reward.itemId, kFragmentsPerReward); return;
    }
}

void creditQuests(const Tally& result) {
    GameData* data = GameData::getInstance();
    // The grade comes from the final score, bonuses and penalty included. Grade 3 offers both
    // grade quests, since each test asks for at least its grade.
    const int grade = getRewardData(result.finalScore).number;
    if (grade >= kGradeD) data->completeQuest({kGradeDQuest});
    if (grade >= kGradeC) data->completeQuest({kGradeCQuest});
    // The comparison with 0 is exact, because no bad drops give a product of exactly 0.
    if (result.penalty == 0) data->completeQuest({kNoJunkQuest});
}

} // namespace contest
