#include "expedition/Delivery.h"

#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

void deliverLoot(const std::vector<invenItem>& loot, const std::function<void()>& onNewRecipes) {
    std::vector<int> ids;
    int total = 0;
    bool discovered = false;
    for (const invenItem& item : loot) {
        discovered |= UserInventory::getInstance()->insertItem(item, false);
        ids.push_back(item.id);
        total += item.cnt;
    }
    UserDatabase::getInstance()->updateIngredientData(ids);
    GameData* game = GameData::getInstance();
    game->countAchievement(AchievementIndex::DailyLoot, total);
    if (!discovered) return;

    game->newRecipeIds.clear();
    game->checkMakableFood();
    if (!game->newRecipeIds.empty()) onNewRecipes();
    UserDatabase::getInstance()->saveCollection();
}
