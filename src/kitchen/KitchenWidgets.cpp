#include "kitchen/KitchenWidgets.h"

#include "framework/RecipeArithmetic.h"
#include "kitchen/ManageRules.h"
#include "state/TextFormat.h"
#include "state/UserInventory.h"
#include "text/kitchen.h"

namespace kitchenUi {

Sprite* addDishCard(Node* parent, int dishId, const ui::Place& place, bool showCookingWay) {
    Sprite* card =
        GameUtil::getGameIconWithGrade(dishId, GameUtil::getRecipeGrade(dishId), 1, showCookingWay);
    ui::addCountBadge(card, UserInventory::getInstance()->getItemCnt(dishId));
    return ui::add(parent, card, place.tag(dishId));
}

void addMasteryRow(Node* parent, const gmFoodData& recipe, Vec2 left) {
    const int percent = recipeRules::masteryPercent(recipe);
    ui::addLabel(parent, Text::RecipeMastery, ui::caption(20).fit(96),
                 ui::at(left + Vec2{14, 0}).anchor(Anchor::Left));
    ui::addLabel(parent, formatText("%d%%", percent), ui::caption(20).colored(Colors::Shortage).fit(60),
                 ui::at(left + Vec2{174, 0}).anchor(Anchor::Right));
    ui::addGauge(parent, "gauge_foodup_bg.png", "gauge_foodup.png", static_cast<float>(percent),
                 ui::at(left + Vec2{182, 0}).anchor(Anchor::Left));
}

} // namespace kitchenUi
