/*
 * Fills a scrolling grid with one card for each recipe and turns taps on it into picks. The dish
 * id in a card's tag ties the parts together: touches collect the tags near the finger, and the
 * frames are drawn by comparing tags with the selection. The menu picker holds no selection itself
 * but reads `markedIds`, so a change to that list shows only after `setSelectedItem` or
 * `setScroll` has run.
 */
#include "kitchen/InnerInven.h"

#include "framework/ListGrid.h"
#include "framework/Sorting.h"
#include "kitchen/KitchenWidgets.h"
#include "kitchen/ManageRules.h"
#include "state/TextFormat.h"

#include <algorithm>

namespace {

constexpr ui::Grid kGrid{6, {50, 50}, {95, 100}, 100};
constexpr float kReach = 50;
constexpr int kFrameTag = 203;

void addUpgradeCard(Node* parent, const gmFoodData& recipe, const ui::Place& place) {
    Sprite* card = ui::add(parent, GameUtil::getGameIcon(recipe.foodId, true), place.tag(recipe.foodId));
    ui::addSprite(card, formatText("icongrade_txt_%d.png", recipe.grade),
                  ui::at(4, card->getHeight() - 4).anchor(Anchor::TopLeft));
    if (recipeRules::isMastered(recipe)) GameUtil::addNewMark(card, 1, {60, 60});
}

} // namespace

bool InnerInven::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("box_cooklist.png");
    list = addList(mainPopup, {8, 15, 576, 456});
    const auto describeDish = [this](ShortInfoPopup& box, Vec2 location) {
        const std::vector<int> dishes = dishesNear(location);
        if (type != MenuPicker || dishes.empty()) return false;
        // Between two cards both dishes are found, and the box describes the later one in child
        // order.
        box.setContents(dishes.back());
        kitchenUi::placeTooltip(box, location);
        return true;
    };
    tooltip = addTooltip(mainPopup, ui::Place().z(2), describeDish, ShortInfoPopup::Trigger::Hold);
    tooltip->hidesOnMove = true;
    return true;
}

void InnerInven::setScrollType(Type kind) {
    type = kind;
    setScroll();
}

void InnerInven::setScroll() {
    const std::vector<gmFoodData> recipes = GameUtil::getSortingRecipeList();
    Node* content = kGrid.reset(list, static_cast<int>(recipes.size()));
    for (int i = 0; i < std::ssize(recipes); ++i) {
        if (type == MenuPicker)
            kitchenUi::addDishCard(content, recipes[i].foodId, kGrid.place(list, i));
        else
            addUpgradeCard(content, recipes[i], kGrid.place(list, i));
    }
    // New cards come without frames, so this has to follow the loop.
    setSelectedItem();
}

void InnerInven::setSelectedItem() {
    for (Node* card : list->contentLayer->getChildren()) {
        // Taking the old frame off first keeps repeated calls from stacking frames and clears
        // cards that are no longer selected.
        card->removeChildByTag(kFrameTag);
        if (isFramed(card->getTag()))
            ui::addSprite(card, "icon_normal_select.png", ui::centerOf(card).tag(kFrameTag));
    }
}

bool InnerInven::isFramed(int dishId) const {
    if (type == UpgradePicker) return dishId == selectedId;
    return markedIds && std::ranges::count(*markedIds, dishId) > 0;
}

std::vector<int> InnerInven::dishesNear(Vec2 location) const {
    std::vector<int> dishes;
    // Cards scrolled out of view are still children of the content layer, so a touch outside the
    // list must be turned away here.
    if (!list->containsWorldPoint(location)) return dishes;
    const Vec2 point = list->contentLayer->convertToNodeSpace(location);
    for (const Node* card : list->contentLayer->getChildren())
        if (card->getPosition().distance(point) < kReach) dishes.push_back(card->getTag());
    return dishes;
}

void InnerInven::onTouchEnded(const Touch& touch) {
    const bool dragged = list->touchEnded(touch.location, touch.previousLocation);
    // A hold that opened the tooltip is no pick. Hiding comes after this test because the test
    // reads `shown`.
    if (!dragged && !list->touchedOutside && !tooltip->shown)
        for (int dish : dishesNear(touch.location))
            pick(dish);
    tooltip->hide();
}

void InnerInven::pick(int dishId) {
    if (type == MenuPicker) return report(MenuDishPicked, dishId);
    // The new dish is stored before the comparison with the old one, so the delegate already finds
    // it in `selectedId`.
    if (std::exchange(selectedId, dishId) == dishId) return;
    setSelectedItem();
    report(UpgradeDishPicked, dishId);
}
