#include "expedition/Delivery.h"

#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

void deliverLoot(const std::vector<invenItem>& loot, RecipeCheck check,
                 const std::function<void()>& onNewRecipes) {
    GameData* game = GameData::getInstance();
    std::vector<int> ids;
    int total = 0;
    bool discovered = false;
    for (const invenItem& item : loot) {
        discovered |= UserInventory::getInstance()->insertItem(item, false);
        ids.push_back(item.id);
        total += item.cnt;
        if (!discovered || (check == RecipeCheck::AtTheEnd && &item != &loot.back())) continue;
        game->newRecipeIds.clear();
        game->checkMakableFood();
        if (!game->newRecipeIds.empty()) onNewRecipes();
    }
    UserDatabase::getInstance()->updateIngredientData(ids);
    if (discovered) UserDatabase::getInstance()->saveCollection();
    game->countAchievement(AchievementIndex::DailyLoot, total);
}
