/*
 * Decides when a villager's gift is due and hands it over by teaching the recipe and marking the
 * villager.
 */
#include "village/Residents.h"

#include "state/GameData.h"

bool isGiftReady(const gmNpcData& npc) {
    return npc.likability >= npc.max_like && !npc.isRecipe;
}

bool isRecipeWaiting(const gmNpcData& npc) {
    // Goes by the player's recipes and not by `isRecipe`, so a recipe already known raises no mark
    // even if this villager has not given it.
    return npc.likability >= npc.max_like &&
           !GameData::getInstance()->isExistRecipe(catalog::npc(npc.npcId).recipe());
}

int heartsShownFor(int dishId) {
    // Integer division pairs the grades: 1 and 2 show one heart, 3 and 4 two, 5 and 6 three.
    return (catalog::food(dishId).grade() - 1) / 2 + 1;
}

int acceptGift(gmNpcData& npc) {
    auto* data = GameData::getInstance();
    const int recipe = catalog::npc(npc.npcId).recipe();
    data->addFoodRecipe(recipe);
    npc.isRecipe = true;
    data->checkNpcLikableValue();
    return recipe;
}
