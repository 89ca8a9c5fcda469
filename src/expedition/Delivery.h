#pragma once

#include "state/Records.h"

#include <functional>
#include <vector>

/// When a delivery looks for the recipes that its new ingredients teach.
enum class RecipeCheck { AtTheEnd, AfterEachItem };

/// Puts an expedition's loot into the inventory, counts it for the daily mission and saves all that.
/// Each time recipes are found, `onNewRecipes` is called with them in GameData::newRecipeIds.
void deliverLoot(const std::vector<invenItem>& loot, RecipeCheck check,
                 const std::function<void()>& onNewRecipes);
