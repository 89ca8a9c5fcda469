/*
 * Runs the sheet on which a batch is set up and started. setUI builds the fixed frame once;
 * setSelectedFood then refills recipeContent for each dish and ends in setMakeLabel, which brings
 * the ingredient counts, start button and cooking time in line with batchCount. The plus and minus
 * buttons and chefChanged lead back to setMakeLabel. setChef must run before a dish is selected,
 * because the chef supplies the time and the batch limit. startMake takes the ingredients, sets
 * the chef to work and tells the delegate.
 */
#include "kitchen/GameTop_Cook.h"

#include "framework/Formatting.h"
#include "framework/RecipeArithmetic.h"
#include "framework/SoundManager.h"
#include "kitchen/Chef.h"
#include "kitchen/CookingRules.h"
#include "kitchen/KitchenWidgets.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/kitchen.h"

namespace {

// TagPlus and TagMinus belong to buttons in the menu, and the slot tags to icons in recipeContent,
// so equal numbers do not clash. TagRecipeIcon shares recipeContent with the slots and must stay
// above their highest index.
enum Tag { TagPlus = 2, TagMinus = 3, TagRecipeIcon = 100 }; // an ingredient's icon has the tag of its slot
constexpr Vec2 kRecipeSlot{94, 264};
/// The tooltip stands this far above the icon it explains.
constexpr float kTooltipRise = 80;
constexpr float kMasteryY = 168;
constexpr float kInfoY = 116;
constexpr float kButtonsY = 56;
constexpr float kBatchCaptionY = 60;

using namespace languageType;

// Slot 0 lies at x 234 and slot 2 at x 434, level with the recipe's icon.
Vec2 ingredientSlot(int slot) {
    return {234 + 100 * slot, kRecipeSlot.y};
}

} // namespace

bool GameTop_Cook::init() {
    if (!GameTopLayer::init()) return false;
    setUI();
    return true;
}

void GameTop_Cook::setUI() {
    addFrame("popup_m_02.png");
    const auto [width, height] = content->getContentSize();
    ui::addSprite(content, "paperbox_m_01.png", ui::at(width / 2, 14).anchor(Anchor::Bottom));
    Sprite* strip =
        ui::addSprite(content, "ui_cook_make.png", ui::at(width / 2, height - 86).anchor(Anchor::Top));
    ui::addLabel(strip, Text::Dishes, ui::brown(20), {66, 132});
    ui::addLabel(strip, Text::Ingredients, ui::brown(20), {350, 132});
    ui::addSprite(content, "icon_normal.png", kRecipeSlot);
    // These frames stay for every dish; a slot that the recipe does not use simply shows its empty
    // frame.
    for (int slot = 0; slot < std::ssize(needLabels); ++slot)
        ui::addSprite(content, "icon_normal.png", ingredientSlot(slot));
    ui::addSprite(content, "inbox_foodup_gauge_small.png", {width / 2, kMasteryY});

    Sprite* info = ui::addSprite(content, "inbox_cooking_info.png", {width / 2, kInfoY});
    const float line = info->getHeight() / 2;
    ui::addLabel(info, Text::CookingTimeCaption, ui::light(ui::sizeIn(20, {{Spanish, 16}})),
                 ui::at(14, line).anchor(Anchor::Left));
    timeLabel = ui::addLabel(info, "", ui::text(22, Colors::Blush), {168, line});
    ui::addLabel(info, Text::DishPriceCaption, ui::light(20), ui::at(230, line).anchor(Anchor::Left));
    priceLabel = ui::addLabel(info, "", ui::text(24, Colors::Blush), {440, line});

    ui::addButton(menu, "button_minus.png", ui::at(134, kButtonsY).tag(TagMinus), menuCallback());
    ui::addButton(menu, "button_plus.png", ui::at(494, kButtonsY).tag(TagPlus), menuCallback());
    // kStarted is both the button's menu tag and the code that startMake sends to the delegate.
    startButton = ui::addButton(menu, {"button_make.png", "", "button_make_off.png"},
                                ui::at(width / 2, kButtonsY).tag(kStarted), menuCallback());
    batchCaption = ui::addCaption(startButton, "", ui::brown(22), {0, kBatchCaptionY - kButtonsY});

    // Holds what belongs to one dish, so setSelectedFood can clear it without touching the frame.
    // Being added later, it is drawn over the empty slots.
    recipeContent = ui::addGroup(content);
    addTooltip(content, ui::Place().z(5),
               [this](ShortInfoPopup& tooltip, Vec2 location) { return fillTooltip(tooltip, location); });
}

void GameTop_Cook::setSelectedFood(int dishId) {
    GameData* data = GameData::getInstance();
    const gmFoodData* recipe = data->getFoodRecipeData(dishId);
    recipeContent->removeAllChildren();
    // A dish without a recipe record leaves 0 here, which the other methods take as nothing
    // selected. The sheet is then already cleared, and the start button goes off.
    selectedFood = recipe ? dishId : 0;
    if (!recipe) return startButton->setEnabled(false);

    ui::addLabel(recipeContent, dishId,
                 ui::light(ui::sizeIn(24, {{Spanish, 20}, {German, 20}})).boxed(280, 100),
                 {content->getWidth() / 2, content->getHeight() - 34});
    ui::add(recipeContent, GameUtil::getGameIconWithGrade(dishId, recipe->grade),
            ui::at(kRecipeSlot).tag(TagRecipeIcon));
    // Makes the labels that setMakeLabel writes to, so it must run before it; the last dish's
    // labels went with removeAllChildren.
    addIngredients();
    const float size = ui::sizeIn(20, {{English, 16}, {German, 16}});
    kitchenUi::addMasteryRow(recipeContent, *recipe, {kMasteryY, 130, 120, 180, size, size});
    priceLabel->setString(GameUtil::long2comma(data->getFoodPrice(dishId)));
    setMakeLabel(1);
}

void GameTop_Cook::addIngredients() {
    const auto needs = catalog::food(selectedFood).ingredients();
    for (int slot = 0; slot < std::ssize(needs); ++slot) {
        // An id of 0 marks an unused slot. Its needLabels entry is not renewed, so setMakeLabel
        // has to pass over the same slots.
        if (needs[slot].id == 0) continue;
        const Vec2 middle = ingredientSlot(slot);
        ui::addIcon(recipeContent, needs[slot].id, ui::at(middle - Vec2{0, 4}).scale(0.8f).tag(slot));
        Sprite* plate = ui::addSprite(recipeContent, "numbox_icon_normal_01.png", middle - Vec2{0, 34});
        needLabels[slot] =
            ui::add(plate, GameUtil::getIngredientCntLabel(needs[slot].id, 0, 0, 16), ui::centerOf(plate));
        needLabels[slot]->setMaxWidth(plate->getWidth() - 6);
    }
}

void GameTop_Cook::setMakeLabel(int count) {
    batchCount = count;
    bool enough = true;
    const auto needs = catalog::food(selectedFood).ingredients();
    for (int slot = 0; slot < std::ssize(needs); ++slot) {
        const auto [id, perPortion] = needs[slot];
        // The basic ingredient never limits a batch, and its label keeps the text it got in
        // addIngredients.
        if (id == 0 || id == ObjectId::BasicIngredient) continue;
        const int have = UserInventory::getInstance()->getItemCnt(id);
        // With 8 in stock and 2 needed per portion, 5 portions show "8/10" in the shortage colour,
        // and 4 show "8/8" in white. The starter dish is never counted as short.
        const bool isShort = have < count * perPortion && selectedFood != ObjectId::StarterDish;
        needLabels[slot]->setString(formatText("%d/%d", have, count * perPortion));
        needLabels[slot]->setTextColor(isShort ? Colors::Shortage : Colors::White);
        // One short ingredient is enough to disable the button, yet the loop goes on so that each
        // label gets its new count.
        enough = enough && !isShort;
    }
    startButton->setEnabled(enough);
    batchCaption->setString(tr(Text::CookPortions, count));
    batchCaption->setTextColor(enough ? Colors::Brown : Colors::Shortage);

    // getTargetSec gives a point in server time in milliseconds, whatever its name says, so the
    // present time is taken off before dividing. A part of a second is dropped: 90 and a half
    // seconds show as "01:30".
    const int64_t seconds =
        (chef->getTargetSec(selectedFood, count) - GameData::getInstance()->serverTime) / kSecondMs;
    timeLabel->setString(cooking::batchTimeText(seconds));
}

// Asked afresh on each use, so a new upgrade counts at once.
int GameTop_Cook::batchMaximum() const {
    return cooking::maxBatchSize(*GameData::getInstance()->getChef(chef->getNumber()));
}

void GameTop_Cook::chefChanged() {
    // A count of 12 drops to 11 if that is the new limit; a higher limit leaves the count alone.
    // The time and stock are worked out again in both cases.
    if (selectedFood != 0) setMakeLabel(std::min(batchCount, batchMaximum()));
}

void GameTop_Cook::menuButtonClicked(MenuItem* item) {
    const int tag = item->getTag();
    if (tag == kClosed) return GameTopLayer::menuButtonClicked(item);
    if (tag == kStarted) return startMake();
    if (selectedFood == 0 || (tag != TagPlus && tag != TagMinus)) return;
    // Going up needs only the chef's limit; going down also needs the stock, for the jump from 1
    // to the largest batch it allows.
    setMakeLabel(tag == TagPlus ? cooking::nextBatchSize(batchCount, batchMaximum())
                                : cooking::previousBatchSize(batchCount, batchMaximum(),
                                                             GameUtil::getCanFoodMakeCnt(selectedFood)));
    playSound(Sound::Button);
}

void GameTop_Cook::startMake() {
    if (selectedFood == 0) return;
    // Takes the ingredients of the whole batch at the start: 5 portions at 2 each remove 10. Stock
    // is not checked here, as setMakeLabel has set the button by it.
    for (const auto [id, perPortion] : catalog::food(selectedFood).ingredients())
        if (id != 0) UserInventory::getInstance()->removeItem(id, perPortion * batchCount);
    GameData::getInstance()->getChef(chef->getNumber())->makeFoodMaxCnt = batchCount;
    chef->makeFood(selectedFood, batchCount, 0);
    if (selectedFood == ObjectId::StarterDish) UserDatabase::getInstance()->saveChefData(chef->getNumber());
    // Comes last, because the cook panel answers kStarted by closing itself.
    if (delegate) delegate->GameTopCallback(kStarted, this);
}

bool GameTop_Cook::fillTooltip(ShortInfoPopup& tooltip, Vec2 location) const {
    const Node* icon = ui::taggedChildAt(recipeContent, recipeContent->convertToNodeSpace(location));
    if (!icon) return false;
    if (icon->getTag() == TagRecipeIcon) {
        tooltip.setContents(selectedFood);
    } else {
        // An icon other than the recipe's is tagged with its slot, so the tag serves as the index
        // into the ingredients.
        const int ingredient = catalog::food(selectedFood).ingredients()[icon->getTag()].id;
        tooltip.setContents(ingredient);
        tooltip.setGainWorld(ingredient);
    }
    // Centred across the screen for every icon; only the height follows the one that was touched.
    tooltip.setPosition({winSize().width / 2, icon->getPosition().y + kTooltipRise});
    return true;
}
