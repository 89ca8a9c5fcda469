// What heroes, totems and goods sell for, and what fragments turn into. The actions pay and save.
#pragma once

#include "state/Records.h"

#include <vector>

namespace saleRules {

constexpr int kFragmentsPerReward = 100;

/// Neither locked nor at work, so the hero may be fired, sold or sacrificed.
bool canLetGo(const gmHeroData& hero);
/// Medals for a hero of that kind.
int heroPrice(int heroId);

// Medals for those of the seqs that can be sold now.
int priceOfHeroes(const std::vector<int>& seqs);
int priceOfTotems(const std::vector<int>& seqs);
void sellHeroes(const std::vector<int>& seqs);
void sellTotems(const std::vector<int>& seqs);
/// One free totem, for medals; its record is removed on its own. False for a totem that is worn or gone.
bool sellTotem(int seq);

/// Gold for one ingredient or one portion of a dish.
int64_t unitPrice(int itemId);
/// That share of a stock, rounded down.
int unitsAt(int held, int percent);
/// Sells no more than is held now: visitors go on buying while the player decides.
void sellGoods(int itemId, int count);

bool canCombine(int itemId);
/// The statue that a statue's fragments make; 0 for any other item.
int statueOfFragment(int itemId);
bool combine(int itemId);

} // namespace saleRules
