/*
 * Works out how many portions of a dish can be cooked, how large its gauge is and which grade its
 * recipe has, from the catalogue, the inventory and the player's data.
 */
#include "framework/RecipeArithmetic.h"

#include "state/Catalog.h"
#include "state/GameData.h"
#include "state/UserInventory.h"

#include <algorithm>
#include <cmath>

namespace GameUtil {

// The scarcest ingredient decides: 7 in stock at 2 a portion allow 3. Skipping counts of 0 also
// avoids a division by zero.
int getCanFoodMakeCnt(int dishId) {
    int portions = kUnlimitedPortions;
    for (const auto [id, count] : catalog::food(dishId).ingredients())
        if (id != 0 && count > 0 && id != ObjectId::BasicIngredient)
            portions = std::min(portions, UserInventory::getInstance()->getItemCnt(id) / count);
    return portions;
}

// The power of 0.8 makes the gauge grow more slowly than the worth: 100 gives 39, cut down from
// 39.8.
int getFoodMakeCoolTime(int dishId) {
    constexpr int kBasicIngredientSurcharge = 2;
    int worth = 0;
    for (const auto [id, count] : catalog::food(dishId).ingredients())
        if (id != 0)
            worth += count * (catalog::ingredient(id).cost() +
                              (id == ObjectId::BasicIngredient ? kBasicIngredientSurcharge : 0));
    return static_cast<int>(std::pow(worth, 0.8));
}

int getRecipeGrade(int dishId) {
    const gmFoodData* recipe = GameData::getInstance()->getFoodRecipeData(dishId);
    return recipe ? std::max(recipe->grade, 1) : 1;
}

} // namespace GameUtil
