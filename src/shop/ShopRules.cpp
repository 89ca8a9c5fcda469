/*
 * Decides what a shop purchase costs and gives, which cards and packages are shown, and how waits
 * are written. It draws nothing: the results go to the cards, and the lasting state is in
 * UserInventory, GameData and Settings. A purchase checks the funds before it changes anything, so
 * a refusal returns false and leaves all as it was. The starter's sale timer runs through several
 * rules, as it settles both the sale sign and the product that is sold.
 */
#include "shop/ShopRules.h"

#include "platform/engine/Settings.h"
#include "shell/Purchases.h"
#include "state/GameData.h"
#include "state/SettingKeys.h"
#include "state/TextFormat.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/shop.h"

#include <algorithm>
#include <numeric>

namespace shop {
namespace {
/// The quest that asks for a premium contract bought with medals.
constexpr int kMedalContractQuest = ObjectId::quest(75);
} // namespace

// The order must match MedalCard, because buyMedalGoods uses one number both for the price here
// and for choosing the contract. fillMedalPage also treats the first entry as the totem box.
const std::array<MedalGoods, 3> kMedalGoods{{
    {150, "img_inappshop_accessories.png", Text::TotemBoxName, Text::TotemBoxInfo},
    {20, "img_inappshop_hero1.png", Text::Contract, Text::ContractInfo},
    {300, "img_inappshop_hero2.png", Text::PremiumContract, Text::PremiumContractInfo},
}};

bool buyGemDeal(const GemDeal& deal) {
    UserInventory* inventory = UserInventory::getInstance();
    if (!inventory->canAfford(MoneyType::Gem, deal.price)) return false;
    // Gold alone is handed over before the gems are taken; a bundle takes the gems first.
    const bool bundle = deal.contracts > 0;
    if (!bundle) inventory->addMoney(MoneyType::Gold, deal.gold);
    inventory->spendMoney(MoneyType::Gem, deal.price);
    if (!bundle) return true;
    inventory->addMoney(MoneyType::Gold, deal.gold);
    GameData::getInstance()->addHeroCoupon(HeroCoupon::Premium, deal.contracts);
    return true;
}

bool buyMedalGoods(int card, int count) {
    // Widened before the multiplication so that a large count can't overflow: 10,000,000 at 300 is
    // 3,000,000,000, more than a 32-bit int holds. A card outside the table makes at() throw.
    const int64_t total = int64_t{count} * kMedalGoods.at(card).price;
    UserInventory* inventory = UserInventory::getInstance();
    // Without the test of `count`, 0 would pass as a purchase and a negative count would make the
    // total negative.
    if (count < 1 || !inventory->canAfford(MoneyType::Medal, total)) return false;
    // The contracts are stored before the medals are taken.
    GameData* data = GameData::getInstance();
    // The totem box matches neither branch, so here it only costs its medals.
    if (card == MedalCard::Contract) data->addHeroCoupon(HeroCoupon::Normal, count);
    if (card == MedalCard::PremiumContract) data->addHeroCoupon(HeroCoupon::Premium, count);
    inventory->spendMoney(MoneyType::Medal, total);
    return true;
}

// buyMedalGoods does not call this, so a caller that sells a premium contract has to do so itself.
void countMedalContractQuest() {
    GameData::getInstance()->completeQuest({kMedalContractQuest});
}

// Wraps at both ends: with a maximum of 10, one up from 10 gives 0 and one down from 0 gives 10.
// An overshoot is not carried over, so 8 and a step of 5 also give 0.
int stepQuantity(int count, int step, int maxCount) {
    const int next = count + step;
    return next < 0 ? maxCount : next > maxCount ? 0 : next;
}

int secondsLeft(TimerId timer) {
    return static_cast<int>(GameData::getInstance()->getTimerRemaining(timer) / kSecondMs);
}

// Minutes are not split into hours: 3725 seconds read 62:05.
std::string giftCountdown(int seconds) {
    return formatText("%02d:%02d", seconds / 60, seconds % 60);
}

bool countFreeGemClaim() {
    const GameData* data = GameData::getInstance();
    Settings* settings = Settings::getInstance();
    const int claims = settings->getInt(SettingKey::FreeGemClaims);
    // With showInterCnt at 3, the claims made at counts 0, 1 and 2 only count up; the next one
    // returns true and starts again from 0. Once banners are removed this stays false and the
    // count keeps rising.
    const bool adIsDue = !data->getBannerRemoveFlag() && claims >= data->showInterCnt;
    settings->setInt(SettingKey::FreeGemClaims, adIsDue ? 0 : claims + 1);
    settings->flush();
    return adIsDue;
}

std::vector<int> gemCardOrder() {
    std::vector<int> cards(GemCard::Count);
    std::iota(cards.begin(), cards.end(), 0);
    // Until its gems are taken, the cross-promo card comes first: were it card 3 of four, the
    // order would be 3, 0, 1, 2.
    if (!GameData::getInstance()->getDataFlag(DataFlag::CrossPromoGems))
        std::rotate(cards.begin(), cards.begin() + GemCard::CrossPromo, cards.end());
    return cards;
}

std::vector<int> packagesOnOffer() {
    const auto bought = [](int package) { return GameData::getInstance()->getBuyPackageFlag(package); };
    // Premium takes the place of FiveHero once that is bought. The bought ones are erased
    // afterwards, so Premium goes too when it is owned.
    std::vector<int> packages{PackageIndex::Starter, PackageIndex::SecondStarter,
                              bought(PackageIndex::FiveHero) ? PackageIndex::Premium
                                                             : PackageIndex::FiveHero};
    std::erase_if(packages, bought);
    return packages;
}

bool isStarterSaleOn() {
    return !GameData::getInstance()->isTimerDue(TimerId::PackageOffer);
}

bool isOnSale(int package) {
    return package == PackageIndex::SecondStarter || (package == PackageIndex::Starter && isStarterSaleOn());
}

int productOfPackage(int package) {
    // The starter is sold as two products, so the timer picks one before the search. Other
    // packages get the first product whose grant names them.
    if (package == PackageIndex::Starter)
        return isStarterSaleOn() ? InappProduct::StarterSale : InappProduct::Starter;
    for (int product = 0; product < InappProduct::Count; ++product)
        if (GameUtil::getInappGrant(product).package == package) return product;
    return InappProduct::Unknown;
}

// 93784 seconds read "1day 02:03:04".
std::string saleCountdown(int seconds) {
    return formatText("%dday %02d:%02d:%02d", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60,
                      seconds % 60);
}

} // namespace shop
