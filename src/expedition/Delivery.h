#pragma once

#include "state/Records.h"

#include <functional>
#include <vector>

/// Puts an expedition's loot into the inventory, counts it for the daily mission and saves all that.
/// When the loot teaches recipes, `onNewRecipes` is called with them in GameData::newRecipeIds.
void deliverLoot(const std::vector<invenItem>& loot, const std::function<void()>& onNewRecipes);
