#pragma once

#include "state/Records.h"

#include <vector>

// The steps of bringing an expedition's loot home; the slot and the bring-all each take them in their own
// order.

/// Puts one entry into the inventory without saving it; true when its id is new to the player.
bool storeLoot(const invenItem& item);
/// Writes the delivered ingredients' new totals in one update.
void saveLoot(const std::vector<invenItem>& loot);
/// Counts the delivered items for the daily mission, and saves that.
void countLoot(const std::vector<invenItem>& loot);
/// After new ingredients: whether they made recipes makable, which GameData::newRecipeIds then lists.
bool findNewRecipes();
