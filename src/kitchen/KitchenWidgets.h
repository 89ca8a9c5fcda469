// The pieces that the cook panel and truck management have in common.
#pragma once

#include "framework/Icons.h"
#include "state/Records.h"

namespace kitchenUi {

/// Below a list of recipes, so that its last row can be scrolled clear of the sort button.
constexpr float kRoomForSortButton = 50;

/// A recipe's card with the portions in stock, tagged with the dish.
Sprite* addDishCard(Node* parent, int dishId, const ui::Place& place, bool showCookingWay = false);
/// Caption, percentage and gauge in a row that begins at `left`.
void addMasteryRow(Node* parent, const gmFoodData& recipe, Vec2 left);

} // namespace kitchenUi
