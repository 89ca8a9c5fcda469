/*
 * Runs two pages of ManagePopup, the choice of today's menu and the upgrade of recipes. Changes to
 * the menu are made in workingMenu, which the picker reads through a pointer, and reach GameData
 * only when storeTodayMenu copies them there. The recipe page follows the dish selected in
 * recipePicker and leaves the decision and the payment to recipeRules. Each build method makes the
 * lasting parts of a sheet, and the matching fill method draws what depends on the current state,
 * so building has to come first.
 */
#include "framework/Figures.h"
#include "framework/Formatting.h"
#include "framework/SoundManager.h"
#include "kitchen/InnerInven.h"
#include "kitchen/KitchenWidgets.h"
#include "kitchen/ManagePopup.h"
#include "kitchen/ManageRules.h"
#include "restaurant/RestaurantCodes.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/kitchen.h"

#include <algorithm>

namespace {

constexpr Vec2 kRecipeIcon{91, 718};

// The slots stand 120 apart, so slot 0 is at x 125 and slot 3 at x 485. The backgrounds, the dish
// cards and the add icons all take their place from here and so stay aligned.
Vec2 menuSlot(const Node* sheet, int slot) {
    return {125 + 120 * slot, sheet->getHeight() - 180};
}

} // namespace

// Today's menu

void ManagePopup::buildMenuPage(Node* sheet) {
    const auto [width, height] = sheet->getContentSize();
    addHeader(sheet, "ui_menuchange.png");
    ui::addLabel(sheet, Text::MenuBoardTitle, ui::onPicture(22, Colors::White), {width / 2, height - 42});
    ui::addLabel(sheet, Text::MenuBoardHint,
                 ui::light(ui::sizeIn(20, {{languageType::German, 18}})).boxed(518, 40),
                 ui::at(width / 2, height - 103).anchor(Anchor::Bottom));
    for (int slot = 0; slot < truckRules::kMenuSlots; ++slot)
        ui::addSprite(sheet, "icon_normal.png", menuSlot(sheet, slot));
    menuPicker = addPicker(sheet);
    // The picker holds the address of the list, not a copy, so workingMenu must stay the same
    // object for as long as the picker is in use. Assigning new contents to it is fine.
    menuPicker->markedIds = &workingMenu;
    menuPicker->setScrollType(InnerInven::MenuPicker);

    const auto describeDish = [this](ShortInfoPopup& box, Vec2 location) {
        const int dish = menuDishAt(location);
        // Zero stands for no dish under the finger, and false tells the tooltip that there is
        // nothing to describe.
        if (dish == 0) return false;
        box.setContents(dish);
        kitchenUi::placeTooltip(box, location);
        return true;
    };
    tooltip = addTooltip(mainPopup, ui::Place().z(kTooltipZ), describeDish, ShortInfoPopup::Trigger::Hold);
}

void ManagePopup::fillMenuPage(Node* contents) {
    const Node* sheet = page(Tab::Menu).sheet;
    for (int slot = 0; slot < truckRules::kMenuSlots; ++slot) {
        // Slots past the end of the list get an add icon. With two dishes chosen, slots 2 and 3
        // end here, before workingMenu is indexed out of range.
        if (slot >= std::ssize(workingMenu)) {
            ui::addSprite(contents, "icon_partyset_add.png", menuSlot(sheet, slot));
            continue;
        }
        kitchenUi::addDishCard(contents, workingMenu[slot], menuSlot(sheet, slot));
        const Vec2 place{130 + 120 * slot, sheet->getHeight() - 250};
        Label* price = ui::addLabel(
            contents, GameUtil::long2comma(GameData::getInstance()->getFoodPrice(workingMenu[slot])),
            ui::onPicture(20, Colors::White), place);
        // The price is centred on its place, so the coin moves left by half the price's width and
        // stays clear of longer numbers.
        ui::addSprite(contents, ui::moneyIcon(MoneyType::Gold),
                      ui::at(place.x - price->getWidth() / 2 - 12, place.y - 2).scale(0.5f));
    }
}

// Expects a location in world space and converts it to that of the contents. The tag of the card
// found is its dish id, and a card that is not shown counts as no dish.
int ManagePopup::menuDishAt(Vec2 location) {
    const Node* contents = page(Tab::Menu).contents;
    const Node* card = ui::taggedChildAt(contents, contents->convertToNodeSpace(location));
    return card && card->isShown() ? card->getTag() : 0;
}

bool ManagePopup::isExistTodayMenu(int dishId) const {
    return std::ranges::count(workingMenu, dishId) > 0;
}

void ManagePopup::addTodayMenu(int dishId) {
    // Choosing a dish a second time takes it off the menu. This is asked before the limit, as
    // otherwise nothing could be removed this way from a full menu.
    if (isExistTodayMenu(dishId)) return removeTodayMenu(dishId);
    if (std::ssize(workingMenu) >= truckRules::kMenuSlots) return;
    workingMenu.push_back(dishId);
    setContents(Tab::Menu);
    menuPicker->setSelectedItem();
}

void ManagePopup::removeTodayMenu(int dishId) {
    // The page is redrawn only if a dish was really removed, while the picker is refreshed in both
    // cases.
    if (std::erase(workingMenu, dishId) > 0) setContents(Tab::Menu);
    menuPicker->setSelectedItem();
}

void ManagePopup::storeTodayMenu() {
    // The save is told only the kind of record and not the list, so the list goes into GameData
    // first.
    GameData::getInstance()->todayMenu = workingMenu;
    UserDatabase::getInstance()->saveData(RecordKind::TodayMenu);
}

// Recipe upgrades

void ManagePopup::buildRecipePage(Node* sheet) {
    Sprite* frame = addHeader(sheet, "frame_foodup_outside.png");
    ui::addSprite(frame, "inbox_foodup_gauge.png", ui::at(frame->getWidth() / 2, 85).anchor(Anchor::Bottom));
    ui::addSprite(frame, "inbox_foodup_cost.png", ui::at(20, 14).anchor(Anchor::BottomLeft));

    const std::vector<gmFoodData>& recipes = GameData::getInstance()->recipes;
    recipePicker = addPicker(sheet);
    // A player without recipes starts with the starter dish selected, which avoids calling front()
    // on an empty vector.
    recipePicker->selectedId = recipes.empty() ? ObjectId::StarterDish : recipes.front().foodId;
    recipePicker->setScrollType(InnerInven::UpgradePicker);

    Menu* menu = ui::addMenu(sheet);
    menu->setTag(TagPageMenu);
    recipeButton =
        ui::addButton(menu, {"button_foodup_on.png", "", "button_foodup_off.png"},
                      ui::at(467, 520).anchor(Anchor::Bottom).tag(TagUpgradeRecipe), menuCallback());
    // The tag lets fillRecipePage find the caption again, since the button outlives the contents
    // and its text changes with the grade.
    ui::addCaption(recipeButton, Text::Upgrade, ui::caption(20))->setTag(TagUpgradeRecipeCaption);
}

void ManagePopup::fillRecipePage(Node* contents) {
    GameData* data = GameData::getInstance();
    const int dish = recipePicker->selectedId;
    const gmFoodData* recipe = data->getFoodRecipeData(dish);
    // Without a recipe there is no grade or mastery to draw, so the page stays empty and the
    // button off.
    if (!recipe) return recipeButton->setEnabled(false);

    ui::add(contents, GameUtil::getGameIconWithGrade(dish, recipe->grade), kRecipeIcon);
    ui::addLabel(contents, dish, ui::brown(22), ui::at(157, 754).anchor(Anchor::Left));
    Label* price = ui::addLabel(contents, std::to_string(data->getFoodPrice(dish)), ui::brown(22),
                                ui::at(587, 754).anchor(Anchor::Right));
    // The price ends at x 587, so the coin's right edge is put 2 to the left of where the price
    // begins. A price 40 wide places it at 545.
    ui::addSprite(contents, ui::moneyIcon(MoneyType::Gold),
                  ui::at(587 - price->getWidth() - 2, 754).anchor(Anchor::Right).scale(0.5f));
    ui::addLabel(contents, catalog::food(dish).descriptionText(),
                 ui::brown(18).boxed(420, 70).aligned(HAlign::Left, VAlign::Top),
                 ui::at(157, 666).anchor(Anchor::BottomLeft));
    using namespace languageType;
    kitchenUi::addMasteryRow(contents, *recipe,
                             {624, 149, 147, 210, ui::sizeIn(20, {{English, 18}, {German, 18}}), 20});

    const int cost = data->getFoodUpgradeCost(dish);
    const bool affordable = UserInventory::getInstance()->canAfford(MoneyType::Gem, cost);
    ui::addLabel(contents, Text::Cost, ui::light(20), ui::at(47, 550).anchor(Anchor::Left));
    ui::addLabel(contents, std::to_string(cost), ui::text(22, affordable ? Colors::Blush : Colors::Shortage),
                 ui::at(277, 550).anchor(Anchor::Right));
    ui::addSprite(contents, ui::moneyIcon(MoneyType::Gem), ui::at(286, 550).anchor(Anchor::Left).scale(0.6f));
    // Gems alone are not enough, so the cost may have its normal colour while the button is off
    // for want of mastery. isMastered is false at the highest grade, which keeps the button off
    // under "MAX" too.
    recipeButton->setEnabled(affordable && recipeRules::isMastered(*recipe));
    const ui::Words caption = recipe->grade >= kMaxGrade ? ui::Words("MAX") : ui::Words(Text::Upgrade);
    recipeButton->getChildByTag<Label>(TagUpgradeRecipeCaption)->setString(caption.text);
}

// The burst and the sound run inside the rule, once the grade has risen. The recipe page is
// redrawn even after a refusal, but the menu page, the pickers and the report follow only a real
// upgrade.
void ManagePopup::upgradeRecipe() {
    const bool upgraded = recipeRules::upgradeRecipe(recipePicker->selectedId, [this] {
        ui::addBurst(mainPopup, "eff_ui_foodup", "animation",
                     ui::at(page(Tab::Recipes).sheet->getPosition() + Vec2{-215, -70}).z(1));
        playSound(Sound::StarReveal);
    });
    setContents(Tab::Recipes);
    if (!upgraded) return;
    recipePicker->setScroll();
    setContents(Tab::Menu);
    menuPicker->setScroll();
    report(GameLayerPopupCode::DishUpgraded);
}
