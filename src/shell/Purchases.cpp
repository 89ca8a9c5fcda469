/*
 * Holds the table of in-app products and takes a purchase from the tap to the delivered goods.
 * buyInapp notes the product's index in GameData and sends a server check, buyInappCallback passes
 * that index to the Android side, and buyInappComplete turns the store id back into an index,
 * grants the goods and has the purchase consumed. The same index also selects the price and title
 * that setPrice stores.
 */
#include "shell/Purchases.h"

#include "framework/SoundManager.h"
#include "platform/backend/Database.h"
#include "shell/AndroidUtil.h"
#include "shell/NetworkModule.h"
#include "shell/Scenes.h"
#include "shell/VideoAds.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/shell.h"

namespace GameUtil {
namespace {

struct Product {
    const char* name; ///< The end of its store id.
    InappGrant grant;
};

constexpr const char* kStoreIdPrefix = "com.pelmor.stovewise.";

// Two products share this grant, so buying either marks the same package as bought.
constexpr InappGrant kStarterPack{
    .package = PackageIndex::Starter, .gems = 300, .gold = 3000, .removesBanner = true};

// A row's position is the product's index, which also goes to the Android side, so the rows must
// keep the order of InappProduct. A missing row would leave a null name at the end, from which
// getInappProductId can't build a string.
constexpr std::array<Product, InappProduct::Count> inappProductIds{{
    {"gem01", {.gems = 300, .coinSound = true}},
    {"gem02", {.gems = 550, .coinSound = true}},
    {"gem03", {.gems = 1200, .coinSound = true, .removesBanner = true}},
    {"gem04", {.gems = 3900, .coinSound = true, .removesBanner = true}},
    {"gem05", {.gems = 7000, .coinSound = true, .removesBanner = true}},
    {"gem06", {.gems = 15000, .coinSound = true, .removesBanner = true}},
    {"fiveheropack",
     {.package = PackageIndex::FiveHero,
      .gems = 3000,
      .medals = 300,
      .fiveStarContracts = 1,
      .coinSound = true,
      .removesBanner = true,
      .contracts = ContractTiming::CountedBeforeSavedAfter}},
    {"starter1200", kStarterPack},
    {"starter2500", kStarterPack},
    {"darkvilpack", {.package = PackageIndex::DarkVillage, .heroId = 10050094}},
    {"santavilpack", {.package = PackageIndex::SantaVillage, .heroId = 10050081}},
    {"premiumpack",
     {.package = PackageIndex::Premium,
      .gems = 3000,
      .fiveStarContracts = 2,
      .fourStarContracts = 3,
      .itemId = ObjectId::statue(5),
      .itemCount = 3,
      .removesBanner = true,
      .contractsStoredAgain = true}},
    {"cherryvilpack", {.package = PackageIndex::CherryVillage, .heroId = 10050099}},
    {"fevercoupon", {.itemId = ObjectId::FeverTicket, .itemCount = 5}},
    {"beginnerpack",
     {.package = PackageIndex::SecondStarter,
      .gems = 1500,
      .gold = 3000,
      .medals = 100,
      .premiumContracts = 3,
      .coinSound = true,
      .contracts = ContractTiming::AfterMoney}},
    {"summervil", {.package = PackageIndex::SummerVillage, .heroId = 10050102}},
}};

// Both arrays run parallel to the product table and hold empty strings until setPrice fills them.
std::array<std::string, InappProduct::Count> inappPrices;
std::array<std::string, InappProduct::Count> inappTitles;

bool isProduct(int index) {
    return index >= 0 && index < InappProduct::Count;
}

void addContracts(const InappGrant& goods) {
    GameData* data = GameData::getInstance();
    if (goods.fiveStarContracts) data->addHeroCoupon(HeroCoupon::FiveStar, goods.fiveStarContracts);
    if (goods.fourStarContracts) data->addHeroCoupon(HeroCoupon::FourStarOrBetter, goods.fourStarContracts);
    if (goods.premiumContracts) data->addHeroCoupon(HeroCoupon::Premium, goods.premiumContracts);
    if (goods.contractsStoredAgain) UserDatabase::getInstance()->saveUserData(UserDataKey::HeroCouponCnt);
}

/// Only the five-star kind is counted this way.
void countContractsUnsaved(const InappGrant& goods) {
    GameData* data = GameData::getInstance();
    data->checkHeroCouponCnt();
    // Raises the count without saving it: with 2 contracts in hand and 1 in the pack it becomes 3.
    // grant saves HeroCouponCnt itself once the money has been added.
    data->setUserListInt(UserDataKey::HeroCouponCnt, HeroCoupon::FiveStar,
                         data->getHeroCouponCnt(HeroCoupon::FiveStar) + goods.fiveStarContracts);
}

// The contracts field decides where the contracts fall in the sequence: before the money, after
// it, or counted before and saved after. Each product takes exactly one of these ways, so its
// contracts are added once.
void grant(const InappGrant& goods) {
    GameData* data = GameData::getInstance();
    UserInventory* inventory = UserInventory::getInstance();
    // Index 0 is a package like any other, so a product without one needs a negative value here.
    // In the amounts below, zero means none.
    if (goods.package >= 0) data->setBuyPackage(goods.package, true);
    if (goods.contracts == ContractTiming::BeforeMoney) addContracts(goods);
    if (goods.contracts == ContractTiming::CountedBeforeSavedAfter) countContractsUnsaved(goods);
    if (goods.gems) inventory->addMoney(MoneyType::Gem, goods.gems);
    if (goods.gold) inventory->addMoney(MoneyType::Gold, goods.gold);
    if (goods.medals) inventory->addMoney(MoneyType::Medal, goods.medals);
    if (goods.contracts == ContractTiming::AfterMoney) addContracts(goods);
    if (goods.contracts == ContractTiming::CountedBeforeSavedAfter)
        UserDatabase::getInstance()->saveUserData(UserDataKey::HeroCouponCnt);
    if (goods.heroId) data->addHeroById(goods.heroId);
    if (goods.itemId) inventory->insertItem({.id = goods.itemId, .cnt = goods.itemCount}, true);
    if (goods.coinSound) SoundManager::getInstance()->playEffectCoin();
    if (goods.removesBanner) {
        // The flag is set before showBannerView is called, so that the call already finds the new
        // state. buyInappComplete saves BannerFlag afterwards.
        data->setBannerRemoveFlag(true);
        showBannerView();
    }
}

} // namespace

const InappGrant& getInappGrant(int index) {
    // It is static because the function returns a reference, which must outlive the call.
    static constexpr InappGrant nothing;
    return isProduct(index) ? inappProductIds[index].grant : nothing;
}

// Compares with the full id of each row, so the bare name isn't enough: the prefix followed by
// "gem02" gives 1.
int getInappIndex(const std::string& storeId) {
    for (int index = 0; index < InappProduct::Count; ++index)
        if (getInappProductId(index) == storeId) return index;
    return InappProduct::Unknown;
}

std::string getInappProductId(int index) {
    return isProduct(index) ? std::string(kStoreIdPrefix) + inappProductIds[index].name : "";
}

std::string getInappPrice(int index) {
    return isProduct(index) ? inappPrices[index] : "";
}

std::string getInappTitle(int index) {
    return isProduct(index) ? inappTitles[index] : "";
}

void setPrice(const std::string& price, const std::string& title, int index) {
    // An index outside the table is dropped, which keeps the writes below within the arrays.
    if (!isProduct(index)) return;
    inappPrices[index] = price;
    inappTitles[index] = title;
}

void setPrice(const std::string& price, const std::string& title, const std::string& storeId) {
    setPrice(price, title, getInappIndex(storeId));
}

// Only these four packages have a name here. The village packs give an empty string, so a caller
// has to be ready for one.
std::string getInappPackName(int package) {
    switch (package) {
    case PackageIndex::Starter: return tr(Text::StarterPackName);
    case PackageIndex::FiveHero: return tr(Text::FiveHeroPackName);
    case PackageIndex::Premium: return tr(Text::PremiumPackName);
    case PackageIndex::SecondStarter: return tr(Text::BeginnerPackName);
    default: return "";
    }
}

void buyInapp(int index) {
    if (index < 0) return;
    addProgress();
    // Must be stored before the check is sent, since buyInappCallback takes no argument and learns
    // the product from here.
    GameData::getInstance()->pendingInappIndex = index;
    NetworkModule::getInstance()->sendServerCheck(networkRequestType::PurchaseCheck);
}

void buyInappCallback() {
    AndroidUtil::callVoidFuncParamInt("buyInapp", GameData::getInstance()->pendingInappIndex);
}

// The goods are granted before the purchase is consumed. If the app stops in between, the purchase
// is still owned, instead of being used up with nothing given.
void buyInappComplete(const std::string& storeId) {
    const int index = getInappIndex(storeId);
    const InappGrant& goods = getInappGrant(index);
    grant(goods);
    tellGameSceneOfPurchase(index, goods.removesBanner);
    if (goods.removesBanner) UserDatabase::getInstance()->saveUserData(UserDataKey::BannerFlag);
    consumePurchase(storeId);
}

void consumePurchase(const std::string& storeId) {
    AndroidUtil::callVoidParamStringFunc("consumeInapp", storeId);
}

void sendBuyInappInfo(const std::string& orderId, const std::string& storeId, int64_t time) {
    backend::Variant::Map record{{"os", "and"}, {"oId", orderId}, {"pId", storeId}};
    // A time of 0 stands for none, and the record then has no such field.
    if (time != 0) record["time"] = time;

    // The lock covers both the reading and the raising of the count, so that two purchases can't
    // be written under the same number.
    const std::lock_guard lock(GameData::stateLock);
    int64_t& count = GameData::getInstance()->inappBuyCount;
    const backend::DatabaseReference& log = UserDatabase::getInstance()->inappRef();
    // With the count at 4 the record goes under "4" and bCnt becomes 5, so bCnt is both the number
    // of records and the key of the next. The count is a reference, so GameData's own value rises
    // too.
    log.Child(std::to_string(count)).SetValue(record);
    log.Child("bCnt").SetValue(++count);
}

void getOwnedItemsList() {
    AndroidUtil::callVoidFunc("getOwnedItemsList");
}

void showInappComplete() {
    AndroidUtil::callVoidParamStringFunc("showInappComplete", tr(Text::PurchaseDoneTitle),
                                         tr(Text::PurchaseDone));
}

} // namespace GameUtil
