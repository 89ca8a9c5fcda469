/*
 * Walks a dish's ingredient list, either to find the ingredient that runs out first or to add up
 * the effort of cooking. Entries with id 0 are skipped.
 */
#include "restaurant/RecipeMath.h"

#include "state/Catalog.h"
#include "state/UserInventory.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kBasicIngredientExtraEffort = 2;
constexpr double kGaugeExponent = 0.8;
} // namespace

int GameUtil::getCanFoodMakeCnt(int dishId) {
    int portions = kEndlessPortions;
    for (const auto& need : catalog::food(dishId).ingredients()) {
        // The test of the count also guards the division below.
        if (need.id == 0 || need.id == ObjectId::BasicIngredient || need.count <= 0) continue;
        // Whole portions: 7 in stock at 2 each allow 3.
        portions = std::min(portions, UserInventory::getInstance()->getItemCnt(need.id) / need.count);
    }
    return portions;
}

int GameUtil::getFoodMakeCoolTime(int dishId) {
    int effort = 0;
    for (const auto& need : catalog::food(dishId).ingredients()) {
        if (need.id == 0) continue;
        const int extra = need.id == ObjectId::BasicIngredient ? kBasicIngredientExtraEffort : 0;
        effort += need.count * (catalog::ingredient(need.id).cost() + extra);
    }
    // The exponent below 1 makes the gauge grow more slowly than the effort: 18 gives 10, and 36
    // gives 17.
    return static_cast<int>(std::pow(effort, kGaugeExponent));
}
