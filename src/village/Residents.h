// The villagers' gifts: a full row of hearts earns a recipe.
#pragma once

#include "state/Records.h"

/// What a villager's card goes by: the hearts are full and the gift has not been given.
bool isGiftReady(const gmNpcData& npc);
/// What the village's mark goes by: the hearts are full and the player lacks the recipe.
bool isRecipeWaiting(const gmNpcData& npc);
/// The hearts that a card promises for a favourite dish.
int heartsShownFor(int dishId);

/// Teaches the player the villager's recipe, and returns it. Saves the recipe and the count of full hearts,
/// but not the villager.
int acceptGift(gmNpcData& npc);
