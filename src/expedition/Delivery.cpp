/*
 * Hands the steps of a delivery to the inventory, the database and GameData; storeLoot leaves its
 * entry unsaved, so saveLoot has to follow with the same entries.
 */
#include "expedition/Delivery.h"

#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

bool storeLoot(const invenItem& item) {
    return UserInventory::getInstance()->insertItem(item, false);
}

void saveLoot(const std::vector<invenItem>& loot) {
    std::vector<int> ids;
    for (const invenItem& item : loot)
        ids.push_back(item.id);
    UserDatabase::getInstance()->updateIngredientData(ids);
}

void countLoot(const std::vector<invenItem>& loot) {
    int total = 0;
    for (const invenItem& item : loot)
        total += item.cnt;
    GameData::getInstance()->countAchievement(AchievementIndex::DailyLoot, total);
}

bool findNewRecipes() {
    GameData* game = GameData::getInstance();
    // Ids left over from an earlier delivery would make the result true.
    game->newRecipeIds.clear();
    game->checkMakableFood();
    return !game->newRecipeIds.empty();
}
