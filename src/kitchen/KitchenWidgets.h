// The pieces that the cook panel and truck management have in common.
#pragma once

#include "framework/Dialogs.h"
#include "framework/Icons.h"
#include "framework/ShortInfoPopup.h"
#include "state/Records.h"

namespace kitchenUi {

/// A caption that may use the whole width of its picture before it shrinks.
Label* addWideCaption(Node* plate, const ui::Words& words, const ui::Style& style);
/// Stands the tooltip's middle 50 points above a held dish, at the finger's x.
void placeTooltip(ShortInfoPopup& tooltip, Vec2 touch);

/// A recipe's card with the portions in stock, tagged with the dish.
Sprite* addDishCard(Node* parent, int dishId, const ui::Place& place, bool showCookingWay = false);
/// The kitchen's question with a price: the question at the top, "Price: 1,500" and the currency's icon below
/// it, and a left button that reports `code`, or only closes when the player cannot pay.
InfomationPopup* askToPay(const ui::Opener& opener, const ui::Words& question, const ui::Style& style,
                          ui::Price price, int code);

/// Where the parts of a mastery row go.
struct MasteryRow {
    float y;
    float captionRight; ///< The right edge of the caption's box.
    float percentLeft;
    float gaugeLeft;
    float captionSize;
    float percentSize;
};
/// Caption, percentage and gauge towards the recipe's next grade.
void addMasteryRow(Node* parent, const gmFoodData& recipe, const MasteryRow& row);

} // namespace kitchenUi
