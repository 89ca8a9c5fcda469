/*
 * Joins the player's recipe records with the fixed catalog to price dishes, unlock them and draw
 * them at random. checkMakableFood compares the catalog with the opened ids and hands new dishes
 * to addFoodRecipe, which appends a record and saves it; the price, upgrade and draw methods then
 * read that same recipe list. Methods that hold the StateGuard call others that take it too, so
 * the guard has to allow nesting.
 */
#include "state/Formulas.h"
#include "state/Internals.h"
#include "state/UserDatabase.h"

namespace {

constexpr int kUpgradeGemsPerGrade = 10;

/// Gifts of villagers and events, which nobody orders in bulk.
bool isSpecialDish(int id) {
    return id == 10010047 || id == 10010048 || (id >= 10010050 && id <= 10010057) ||
           (id >= 10010065 && id <= 10010067);
}

bool isCritterDrop(int id) {
    return (id >= 10000137 && id <= 10000144) || id == 10000152 || id == 10000153;
}

// openedIds also holds heroes, dishes and totems, so the prefix has to be checked before an id is
// treated as an ingredient.
bool canBeDrawn(int id) {
    return prefixOf(id) == ObjectIdPrefix::Ingredient && id != ObjectId::BasicIngredient &&
           !isCritterDrop(id);
}

// An ingredient id of 0 counts as opened, so an empty slot does not hold a dish back.
bool knowsIngredientsOf(const GameData& data, const catalog::Food& food) {
    return std::ranges::all_of(food.ingredients(),
                               [&](const auto& need) { return data.isExistOpenedItem(need.id); });
}

} // namespace

// The caller supplies both arrays with room for the dish's whole ingredient list. No length is
// returned, and an unknown dish leaves the arrays untouched, so they should be preset.
void GameData::getFoodIngredient(int foodId, int* ids, int* counts) const {
    const StateGuard guard;
    const catalog::Food food = catalog::food(foodId);
    if (!food) return;
    for (const catalog::IngredientNeed& need : food.ingredients()) {
        *ids++ = need.id;
        *counts++ = need.count;
    }
}

// Adds cost times count: two units at 5 and one at 8 make 18. Only a dish with a recipe record
// then has its grade applied.
int GameData::getFoodPrice(int foodId) const {
    const StateGuard guard;
    int price = 0;
    for (const catalog::IngredientNeed& need : catalog::food(foodId).ingredients())
        if (need.id != 0) price += catalog::ingredient(need.id).cost() * need.count;
    const gmFoodData* recipe = findRecord(recipes, &gmFoodData::foodId, foodId);
    return recipe ? priceAtGrade(price, recipe->grade) : price;
}

bool GameData::isExistRecipe(int foodId) const {
    const StateGuard guard;
    return findRecord(recipes, &gmFoodData::foodId, foodId);
}

void GameData::addFoodRecipe(int foodId) {
    const StateGuard guard;
    if (isExistRecipe(foodId)) return;
    recipes.push_back({.foodId = foodId, .cookType = catalog::food(foodId).cookType()});
    UserDatabase::getInstance()->saveRecipeData(foodId);
}

void GameData::checkMakableFood() {
    const StateGuard guard;
    for (const catalog::Food& food : catalog::foods()) {
        if (!food.learnedByDiscovery() || isExistRecipe(food.id()) || !knowsIngredientsOf(*this, food))
            continue;
        // The id is noted before the recipe is added; the isExistRecipe test above keeps later
        // calls from listing the same dish again.
        newRecipeIds.push_back(food.id());
        addFoodRecipe(food.id());
    }
}

int GameData::getFoodUpgradeMax(int grade) {
    // Indexed by the present grade: leaving grade 2 takes a mastery of 300. Clamping keeps the
    // index inside the table.
    constexpr int kMastery[] = {0, 100, 300, 700, 1500, 3100};
    return kMastery[std::clamp(grade, 0, kMaxGrade)];
}

int GameData::getFoodUpgradeCost(int foodId) const {
    const StateGuard guard;
    const gmFoodData* recipe = findRecord(recipes, &gmFoodData::foodId, foodId);
    // A recipe of grade 3 for a dish of catalog grade 4 costs 3 * 4 * 10 = 120. The product is 64
    // bits wide until saturate narrows it.
    return recipe ? saturate(int64_t{recipe->grade} * catalog::food(foodId).grade() * kUpgradeGemsPerGrade)
                  : 0;
}

bool GameData::checkFoodMasterMax() {
    const StateGuard guard;
    recipeUpgradeReady = std::ranges::any_of(recipes, [](const gmFoodData& recipe) {
        // The grade test comes first because getFoodUpgradeMax has a threshold for the top grade
        // too, and a finished recipe would otherwise keep the flag raised.
        return recipe.grade < kMaxGrade && recipe.masterRate >= getFoodUpgradeMax(recipe.grade);
    });
    return recipeUpgradeReady;
}

bool GameData::isLargeOrder(int foodId) const {
    const StateGuard guard;
    return std::ranges::any_of(largeOrders, [foodId](const gmRequestData& order) {
        return order.foodId == foodId && order.isArrived == 1;
    });
}

int GameData::getRandomFood(bool excludeSpecial, bool onlyMakable) const {
    const StateGuard guard;
    std::vector<int> candidates;
    for (const gmFoodData& recipe : recipes) {
        if (excludeSpecial && isSpecialDish(recipe.foodId)) continue;
        if (onlyMakable && !knowsIngredientsOf(*this, catalog::food(recipe.foodId))) continue;
        candidates.push_back(recipe.foodId);
    }
    // The filters may leave no candidates, which is why the starter dish is passed along.
    return pickOne(candidates, ObjectId::StarterDish);
}

int GameData::getRandomIngredient(bool gradeTwoToFive) const {
    const StateGuard guard;
    std::vector<int> candidates;
    for (const int id : openedIds) {
        if (!canBeDrawn(id)) continue;
        const int grade = catalog::ingredient(id).grade();
        if (!gradeTwoToFive || (grade >= 2 && grade <= 5)) candidates.push_back(id);
    }
    return pickByTenThousandths(candidates, ObjectId::FallbackIngredient);
}
