#pragma once

#include "heroes/EnhanceRules.h"

#include <optional>
#include <vector>

/// What the current quest asks of the daily round.
struct Wishes {
    int sell = 0;              ///< A dish to have on the menu.
    int hoard = 0;             ///< An ingredient that no chef may use.
    int map = 0;               ///< Where the first party should be.
    std::vector<int> master;   ///< Dishes to cook as many of as can be.
    std::vector<int> befriend; ///< Villagers to be served often.
    bool keepChefIdle = false; ///< The first one, who can only be trained then.
    bool orders = false;       ///< Large orders go before the street.
    bool chests = false;
    bool critters = false;
};

/// One round of what a player keeps doing whatever the quest: the kitchen, the bags, the rent, the orders,
/// the rewards, and small purchases from what can be spared.
void makeRound(const Wishes& wishes);

struct HeroUpgrade {
    int seq;
    EnhanceKind kind;
    bool toNextTen;
    int64_t price;
};

/// What makes those heroes strongest for the gold.
std::optional<HeroUpgrade> bestUpgrade(const std::vector<int>& heroSeqs);
/// Slot 0 gives the heroes who stay at home. The strongest comes first.
std::vector<int> partyOf(int slot);
/// A HeroContract for which the player has a coupon.
std::optional<int> contractInHand();
