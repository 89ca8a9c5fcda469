/*
 * Builds small pieces of interface on nodes that the caller supplies: captions, dish cards, a
 * price question and a mastery row. Each call reads stock, grade or mastery at that moment, and
 * nothing here refreshes a piece later, so a caller has to build it again after a change. The
 * price question spends nothing; paying is left to whoever receives its code.
 */
#include "kitchen/KitchenWidgets.h"

#include "framework/Formatting.h"
#include "framework/RecipeArithmetic.h"
#include "kitchen/ManageRules.h"
#include "state/TextData.h"
#include "state/TextFormat.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/kitchen.h"


namespace kitchenUi {

Label* addWideCaption(Node* plate, const ui::Words& words, const ui::Style& style) {
    return ui::addCaption(plate, words, style.fit(plate->getWidth()));
}

void placeTooltip(ShortInfoPopup& tooltip, Vec2 touch) {
    constexpr float kAboveFinger = 50;
    // The 50 points are added in screen coordinates, before the conversion into the parent's
    // space, so a scaled parent does not change the gap seen on the screen.
    tooltip.setPosition(tooltip.getParent()->convertToNodeSpace({touch.x, touch.y + kAboveFinger}));
}

Sprite* addDishCard(Node* parent, int dishId, const ui::Place& place, bool showCookingWay) {
    Sprite* card =
        GameUtil::getGameIconWithGrade(dishId, GameUtil::getRecipeGrade(dishId), 1, showCookingWay);
    ui::addCountBadge(card, UserInventory::getInstance()->getItemCnt(dishId));
    // Callers find the dish again through this tag, as the recipe grid does for touches and
    // frames.
    return ui::add(parent, card, place.tag(dishId));
}

InfomationPopup* askToPay(const ui::Opener& opener, const ui::Words& question, const ui::Style& style,
                          ui::Price price, int code) {
    constexpr Vec2 kPriceLine{252, 150};
    constexpr float kIconGap = 14;
    constexpr float kButtonSize = 22;
    InfomationPopup* dialog = ui::openDialog(opener);
    // Only a text that is still too long shrinks.
    constexpr float kWidest = 470;
    // A style that brings its own box keeps it; one without a box is limited to 470 points.
    ui::addLabel(dialog->mainPopup, question, style.box.width > 0 ? style : style.fit(kWidest), {257, 215});
    Label* line = ui::addLabel(dialog->mainPopup, tr(Text::PriceLine, GameUtil::long2comma(price.amount)),
                               ui::text(24, Colors::Maroon), kPriceLine);
    ui::addSprite(dialog->mainPopup, ui::moneyIcon(price.money),
                  ui::at(kPriceLine.x + line->getWidth() / 2 + kIconGap, kPriceLine.y - 2).scale(0.5f));
    // Whether the player can pay is decided once, when the dialog opens. The dimmed button reports
    // the ordinary closing code, so the delegate needs no case for a lack of money.
    if (UserInventory::getInstance()->canAfford(price.money, price.amount))
        dialog->addButton(code, DialogButtonStyle::Confirm, Text::Buy, 0, kButtonSize);
    else
        dialog->addButton(PopupCallbackCode::Closed, DialogButtonStyle::Dimmed, Text::CannotAfford, 0,
                          kButtonSize);
    return dialog;
}

void addMasteryRow(Node* parent, const gmFoodData& recipe, const MasteryRow& row) {
    // Text and gauge share this one value and so cannot disagree.
    const int percent = recipeRules::masteryPercent(recipe);
    ui::addLabel(parent, Text::RecipeMastery, ui::caption(row.captionSize).boxed(120, 100),
                 ui::at(row.captionRight, row.y).anchor(Anchor::Right));
    ui::addLabel(parent, formatText("%d%%", percent), ui::caption(row.percentSize).colored(Colors::Shortage),
                 ui::at(row.percentLeft, row.y).anchor(Anchor::Left));
    ui::addGauge(parent, "gauge_foodup_bg.png", "gauge_foodup.png", static_cast<float>(percent),
                 ui::at(row.gaugeLeft, row.y).anchor(Anchor::Left));
}

} // namespace kitchenUi
