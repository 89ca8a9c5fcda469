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

float sizeFor(std::initializer_list<std::pair<int, float>> sizes, float otherwise) {
    const int language = TextData::getInstance()->getCurrentLang();
    for (const auto& [named, size] : sizes)
        if (named == language) return size;
    return otherwise;
}

Sprite* addDishCard(Node* parent, int dishId, const ui::Place& place, bool showCookingWay) {
    Sprite* card =
        GameUtil::getGameIconWithGrade(dishId, GameUtil::getRecipeGrade(dishId), 1, showCookingWay);
    ui::addCountBadge(card, UserInventory::getInstance()->getItemCnt(dishId));
    return ui::add(parent, card, place.tag(dishId));
}

InfomationPopup* askToPay(const ui::Opener& opener, const ui::Words& question, const ui::Style& style,
                          ui::Price price, int code) {
    constexpr Vec2 kPriceLine{252, 150};
    constexpr float kIconGap = 14;
    constexpr float kButtonSize = 22;
    InfomationPopup* dialog = ui::openDialog(opener);
    ui::addLabel(dialog->mainPopup, question, style, {257, 215});
    Label* line = ui::addLabel(dialog->mainPopup, tr(Text::PriceLine, GameUtil::long2comma(price.amount)),
                               ui::text(24, Colors::Maroon), kPriceLine);
    ui::addSprite(dialog->mainPopup, ui::moneyIcon(price.money),
                  ui::at(kPriceLine.x + line->getWidth() / 2 + kIconGap, kPriceLine.y - 2).scale(0.5f));
    if (UserInventory::getInstance()->canAfford(price.money, price.amount))
        dialog->addButton(code, DialogButtonStyle::Confirm, Text::Buy, 0, kButtonSize);
    else
        dialog->addButton(PopupCallbackCode::Closed, DialogButtonStyle::Dimmed, Text::CannotAfford, 0,
                          kButtonSize);
    return dialog;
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
