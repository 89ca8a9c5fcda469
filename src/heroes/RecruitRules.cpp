/*
 * Keeps the table of tavern contracts and answers which are on offer, whether one can be paid, and
 * what paying and drawing do. `find` and `onOffer` hand out pointers into that constant table, so
 * they stay valid and nobody has to free them. `canPay`, `pay` and `draw` are separate steps that
 * do not call one another: a caller that wants the test makes it before `pay`, and `draw` takes no
 * payment.
 */
#include "heroes/RecruitRules.h"

#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/hero_screens.h"

#include <algorithm>

namespace recruitRules {
namespace {

// The percentages of each table add up to 100, as 70 + 25 + 5 do here. `draw` does not read them,
// so a change here alters only what is advertised.
constexpr Chance kPlainOdds[] = {{1, 70}, {2, 25}, {3, 5}};
constexpr Chance kPremiumOdds[] = {{3, 90}, {4, 9}, {5, 1}};
constexpr Chance kFiveStarOdds[] = {{5, 100}};
constexpr Chance kFourStarOdds[] = {{4, 90}, {5, 10}};

// `onOffer` keeps the order of these rows. The elite row leaves `fixedGrade` at 0 and relies on
// its kind for the grade. A `rareFrom` of 0 lies below all grades, so whoever such a contract
// brings counts as rare.
constexpr Contract kContracts[] = {
    {HeroContract::Plain, HeroCoupon::Normal, RecruitKind::Normal, 0, 3, Text::Contract, Text::ContractInfo,
     kPlainOdds},
    {HeroContract::Gold, HeroCoupon::Premium, RecruitKind::Premium, 0, 4, Text::PremiumContract,
     Text::PremiumContractInfo, kPremiumOdds},
    {HeroContract::Video, kNoCoupon, RecruitKind::Normal, 0, 3, Text::VideoContract, Text::VideoContractInfo,
     kPlainOdds},
    {HeroContract::Gems, kNoCoupon, RecruitKind::Premium, 0, 4, Text::GemContract, Text::GemContractInfo,
     kPremiumOdds},
    {HeroContract::FiveStar, HeroCoupon::FiveStar, RecruitKind::Premium, kMaxGrade, 0, Text::LegendContract,
     Text::LegendContractInfo, kFiveStarOdds},
    {HeroContract::FourStarOrBetter, HeroCoupon::FourStarOrBetter, RecruitKind::FourStarOrBetter, 0, 0,
     Text::EliteContract, Text::EliteContractInfo, kFourStarOdds},
};

} // namespace

const Contract* find(int id) {
    const auto found = std::ranges::find(kContracts, id, &Contract::id);
    return found != std::end(kContracts) ? found : nullptr;
}

std::vector<const Contract*> onOffer() {
    std::vector<const Contract*> offered;
    // This relies on the order of the ids: 101 to 104 lie below `FiveStar` and are always listed,
    // while 105 and 106 must pass `canPay`, which for them means holding a coupon. A new contract
    // with a higher id would be treated like the rare ones.
    for (const Contract& contract : kContracts)
        if (contract.id < HeroContract::FiveStar || canPay(contract)) offered.push_back(&contract);
    return offered;
}

int videoWaitSeconds() {
    // The division drops the fraction: 1999 ms left give 1, and 999 ms give 0, which `canPay`
    // takes as ready.
    return static_cast<int>(GameData::getInstance()->getTimerRemaining(TimerId::FreeRecruit) / kSecondMs);
}

bool videoIsNew() {
    const GameData* data = GameData::getInstance();
    return data->getTimerDueTime(TimerId::FreeRecruit) < data->serverTime;
}

bool canPay(const Contract& contract) {
    switch (contract.id) {
    case HeroContract::Video: return videoWaitSeconds() == 0;
    case HeroContract::Gems: return UserInventory::getInstance()->canAfford(MoneyType::Gem, kGemPrice);
    // Contracts paid with a coupon end up here. One with `kNoCoupon` needs a case of its own, here
    // and in `pay`, or -1 would be used as a coupon's kind.
    default: return GameData::getInstance()->getHeroCouponCnt(contract.coupon) > 0;
    }
}

void pay(const Contract& contract) {
    switch (contract.id) {
    case HeroContract::Video: {
        // Stored with every other timer.
        GameData* data = GameData::getInstance();
        data->setTimerDueTimeUnsaved(TimerId::FreeRecruit, data->serverTime + kVideoWaitMs);
        return UserDatabase::getInstance()->saveData(RecordKind::Timer);
    }
    case HeroContract::Gems: return UserInventory::getInstance()->addMoney(MoneyType::Gem, -kGemPrice);
    default:
        // The lesson's draws come without a test, and must not leave a count below zero.
        if (GameData::getInstance()->getHeroCouponCnt(contract.coupon) > 0)
            GameData::getInstance()->addHeroCoupon(contract.coupon, -1);
    }
}

int draw(const Contract& contract) {
    // The five-star contract passes its grade and true; the other rows pass 0 and false.
    return GameData::getInstance()->addHero(contract.kind, contract.fixedGrade, contract.fixedGrade != 0);
}

} // namespace recruitRules
