// The tavern's contracts: what each costs and whom it brings.
#pragma once

#include "state/Codes.h"

#include <span>
#include <vector>

namespace HeroContract {
constexpr int None = -1;
constexpr int Plain = 101;
constexpr int Gold = 102;
constexpr int Video = 103;
constexpr int Gems = 104;
constexpr int FiveStar = 105;
constexpr int FourStarOrBetter = 106;
} // namespace HeroContract

namespace recruitRules {

constexpr int kGemPrice = 350;
constexpr int64_t kVideoWaitMs = 3 * kHourMs;
constexpr int kNoCoupon = -1;

struct Chance {
    int stars;
    int percent;
};

struct Contract {
    int id;
    int coupon; ///< The HeroCoupon that pays for it.
    RecruitKind kind;
    int fixedGrade; ///< 0 leaves it to chance. A fixed grade brings a hero who is not yet owned.
    int rareFrom;   ///< The lowest grade that gets the grand entrance.
    int nameText;
    int descriptionText;
    std::span<const Chance> advertised; ///< Round figures; the draw has odds of its own.
};

/// Null for an id that is no HeroContract.
const Contract* find(int id);
/// The first four always; the rare ones while the player has a coupon.
std::vector<const Contract*> onOffer();

/// Whole seconds until the next video contract; 0 once it is ready.
int videoWaitSeconds();
/// The video contract is marked new once its wait ended before now, not at the moment it ends.
bool videoIsNew();
bool canPay(const Contract& contract);
/// Takes the coupon or the gems, or starts the wait for the next video.
void pay(const Contract& contract);
/// Adds a hero and returns its seq.
int draw(const Contract& contract);

} // namespace recruitRules
