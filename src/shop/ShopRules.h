// What the shop tab sells, for how much, and when.
#pragma once

#include "state/Codes.h"

#include <array>
#include <string>
#include <vector>

/// The pages of the shop tab; also the tags of their buttons.
namespace ShopPage {
enum : int { Medals = 100, Gold = 101, Gems = 102, Packages = 103, Count = 4 };
}

/// The cards of the medal page.
namespace MedalCard {
enum : int { TotemBox = 0, Contract = 1, PremiumContract = 2 };
}
/// The cards of the gems page.
namespace GemCard {
enum : int { Free = 0, Video = 1, FirstPack = 2, CrossPromo = 8, Count = 9 };
}
/// The cards of the packages page.
namespace PackageCard {
enum : int { SmallBundle = 0, LargeBundle = 1, Fever = 2, FirstPackage = 3 };
}

namespace shop {

struct MedalGoods {
    int price;
    const char* picture;
    int nameText;
    int infoText;
};
/// By MedalCard.
extern const std::array<MedalGoods, 3> kMedalGoods;
constexpr int kTotemsPerBox = 2;

/// Gold, and perhaps premium contracts, for gems.
struct GemDeal {
    int price;
    int gold;
    int contracts = 0;
};
constexpr std::array<GemDeal, 3> kGoldDeals{{
    {.price = 50, .gold = 2500},
    {.price = 200, .gold = 12000},
    {.price = 1000, .gold = 75000},
}};
/// By PackageCard.
constexpr std::array<GemDeal, 2> kBundleDeals{{
    {.price = 1000, .gold = 3000, .contracts = 3},
    {.price = 3400, .gold = 10000, .contracts = 11},
}};

/// Gems that cost nothing but a wait.
struct TimedGift {
    TimerId timer;
    int64_t waitMs;
    int gems;
};
/// By GemCard.
constexpr std::array<TimedGift, 2> kTimedGifts{{
    {TimerId::ShopFreeGem, 10 * kMinuteMs, 1},
    {TimerId::ShopVideoReward, 2 * kHourMs, 10},
}};
constexpr int kCrossPromoGems = 1000;

// Both pay, hand over and save; or change nothing and return false.
bool buyGemDeal(const GemDeal& deal);
/// Boxes are only paid for here: the popup that opens them draws their totems.
bool buyMedalGoods(int card, int count);
/// For premium contracts bought with medals.
void countMedalContractQuest();

/// One more or one fewer, wrapping round between 0 and `maxCount`.
int stepQuantity(int count, int step, int maxCount);

/// Whole seconds; 0 once less than one is left.
int secondsLeft(TimerId timer);
/// "mm:ss", with as many minutes as it takes.
std::string giftCountdown(int seconds);
/// Counts a free gem that was taken; true when an interstitial is due.
bool countFreeGemClaim();

/// The GemCards from left to right. The cross-promotion leads until its reward is taken.
std::vector<int> gemCardOrder();

/// The PackageIndexes that the main game still offers, in the order shown.
std::vector<int> packagesOnOffer();
bool isStarterSaleOn();
bool isOnSale(int package);
/// The InappProduct that sells a package just now.
int productOfPackage(int package);
/// "6day 23:59:58".
std::string saleCountdown(int seconds);

} // namespace shop
