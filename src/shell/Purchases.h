// The store's products: prices, buying, granting and the purchase log.
#pragma once

#include <cstdint>
#include <string>

/// The products, in the order that the activity knows them by.
namespace InappProduct {
enum : int {
    Unknown = -1,
    FirstGems = 0, ///< The six gem packs run from here, smallest first.
    FiveHeroPack = 6,
    StarterSale = 7, ///< The starter pack at its sale price.
    Starter = 8,
    DarkVillagePack = 9,
    SantaVillagePack = 10,
    PremiumPack = 11,
    CherryVillagePack = 12,
    FeverTickets = 13,
    BeginnerPack = 14,
    SummerVillagePack = 15,
    Count = 16,
};
}

/// What a product grants.
/// When a product's contract coupons are counted and saved, against its money.
enum class ContractTiming {
    BeforeMoney,            ///< Counted and saved, each kind on its own, before the money.
    AfterMoney,             ///< Counted and saved, each kind on its own, after the money.
    CountedBeforeSavedAfter ///< Counted before the money without a save; all saved once after it.
};

struct InappGrant {
    int package = -1; ///< The PackageIndex that it marks as bought, if any.
    int gems = 0;
    int gold = 0;
    int medals = 0;
    int heroId = 0;
    int fiveStarContracts = 0;
    int fourStarContracts = 0; ///< Four stars or better.
    int premiumContracts = 0;
    int itemId = 0;
    int itemCount = 0;
    bool coinSound = false;
    bool removesBanner = false;
    ContractTiming contracts = ContractTiming::BeforeMoney;
    bool contractsStoredAgain = false; ///< The pack's table stores the counted contracts once more.
};

namespace GameUtil {

/// Nothing for an unknown product.
const InappGrant& getInappGrant(int index);
/// InappProduct::Unknown unless the id is exactly a product's.
int getInappIndex(const std::string& storeId);
std::string getInappProductId(int index);
/// Price and title are the store's own words: empty until it has reported them.
std::string getInappPrice(int index);
std::string getInappTitle(int index);
void setPrice(const std::string& price, const std::string& title, int index);
void setPrice(const std::string& price, const std::string& title, const std::string& storeId);
/// By PackageIndex; empty for the packages that the shop tab does not list.
std::string getInappPackName(int package);

/// Checks the game server and then opens the store. A popup that wants to hear how it ends makes itself
/// NetworkModule's delegate first.
void buyInapp(int index);
/// The server has answered: opens the store.
void buyInappCallback();
/// Grants and saves the product, tells the in-game scene, and consumes it.
void buyInappComplete(const std::string& storeId);
void consumePurchase(const std::string& storeId);
/// Adds the purchase to the player's log. A time of 0 is left out.
void sendBuyInappInfo(const std::string& orderId, const std::string& storeId, int64_t time);
/// Purchases reach the analytics through the store itself; nothing is sent from here.
inline void sendTrackPurchase(const std::string& /*storeId*/) {}
/// Has the store report again what was paid for and never consumed.
void getOwnedItemsList();
void showInappComplete();

} // namespace GameUtil
