/*
 * Builds one chef's panel of recipes, upgrades and totems, and the sheet above it on which a batch
 * is set up. init makes empty pages; setChef must follow, because it supplies the chef number that
 * the upgrade and totem pages read. A chosen recipe is handed to the sheet, while a bought upgrade
 * or a changed totem redraws its own page and then has the sheet recalculate. Popups and the
 * tutorial's spotlights answer through popupCallback. Starting a batch or pressing the close
 * button ends the panel, and the kitchen is told once.
 */
#include "kitchen/GameBottom_Cook.h"

#include "framework/Dialogs.h"
#include "framework/Figures.h"
#include "framework/Formatting.h"
#include "framework/Sorting.h"
#include "framework/SoundManager.h"
#include "heroes/HeroWidgets.h"
#include "heroes/TotemDetailPopup.h"
#include "heroes/TotemRules.h"
#include "heroes/TotemSelectPopup.h"
#include "kitchen/Chef.h"
#include "kitchen/CookingRules.h"
#include "kitchen/GameTop_Cook.h"
#include "kitchen/KitchenWidgets.h"
#include "restaurant/StreetLayout.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/TextFormat.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/kitchen.h"

namespace {

// The menu's tags share a switch with the tab numbers 0 to 2, so TagClose and TagSort must stay
// clear of those. TagSelection lies among cards tagged with dish ids, and TagEmptySlot among totem
// cells whose tags go to setItem, so neither may equal a tag of its neighbours.
enum Tag {
    TagClose = 4,
    TagSort = 6,
    TagUpgradeButton = 100,
    TagUpgradeIcon = 101,
    TagSpotlight = 102,
    TagBonusBox = 103,
    TagTotemPicker = 104,
    TagSelection = 105,
    TagEmptySlot = 99999,
};
// These come back through popupCallback beside the popups' own codes and must not collide with
// them.
enum Lesson { RecipeLit = 400, StartButtonLit = 401 };

constexpr ui::Grid kRecipeGrid{6, {50, 55}, {96, 100}, 130};
constexpr ui::Grid kTotemGrid{3, {50, 50}, {95, 100}, 100};
// Differs from kTotemGrid in its first pair only, so one running index in fillTotems can place
// totems and then empty slots.
constexpr ui::Grid kEmptySlotGrid{3, {60, 60}, {95, 100}, 100};
/// A recipe is tapped when the touch ends this close to its icon's centre,
constexpr float kRecipeReach = 50;
/// and the touch moved less than this.
constexpr float kDragDistance = 40;
constexpr int kBonusRows = 6;
constexpr float kBonusValueFromRight = 45;
constexpr int kPopupZ = 2;
constexpr int kSpotlightZ = 3;

using namespace languageType;

// Only an available button gets TagUpgradeButton. The row's tap handler looks for that tag, so a
// grey button cannot start a purchase.
void addUpgradeButton(Node* box, bool atCap, bool available) {
    const float size = atCap ? 20 : ui::sizeIn(20, {{German, 17}});
    ui::addPlate(box, available ? "button_hassan_upgrade_on.png" : "button_hassan_upgrade_off.png",
                 atCap ? ui::Words("MAX") : Text::Upgrade, ui::onPicture(size),
                 ui::at(box->getWidth() - 63, 60).tag(available ? TagUpgradeButton : Node::kNoTag));
}

} // namespace

bool GameBottom_Cook::init() {
    if (!GameBottomLayer::init()) return false;
    setTopPanel(recipeSheet = create<GameTop_Cook>());
    tabs = addTabs({Text::Dishes, Text::Upgrade, Text::ChefTotems}, Recipes,
                   ui::sizeIn(kTabCaptionSize, {{English, 20}, {Spanish, 20}, {German, 16}}));
    // The pages are hung into `tabs`, so the tab strip has to be made first.
    for (int tab = 0; tab < TabCount; ++tab)
        setUi(tab);
    const Vec2 middle = winSize().center();
    ui::addButton(buttonMenu, "button_close.png", ui::at(winSize().width - 25, middle.y - 50).tag(TagClose),
                  menuCallback());
    ui::addButton(buttonMenu, GameUtil::getSortingButtonSprite(), ui::at(middle.x + 240, 150).tag(TagSort),
                  menuCallback());
    // setState looks up the sort button by its tag, so it must come after the button is added.
    setState(Recipes);
    return true;
}

void GameBottom_Cook::setUi(int tab) {
    Node* page = ui::addGroup(listBox);
    tabs.setPage(tab, page);
    // The totem list is 340 wide instead of 590, which leaves the right side to the bonus box.
    const Rect view = downToBottomMenu({10, 135, tab == Totems ? 340 : 590, 360});
    // A recipe is found by its distance rather than by its box: see onTouchEnded.
    ScrollLayer::RowTap onRowTap;
    if (tab == Totems) onRowTap = [this](Node* row, Vec2) { totemTapped(row->getTag()); };
    if (tab == Upgrades)
        onRowTap = [this](Node* row, Vec2 point) {
            // A tap on the rest of the upgrade box does nothing; only the button buys.
            if (ui::hits(row, TagUpgradeButton, point)) upgrade(row);
        };
    lists[tab] = addList(page, view, std::move(onRowTap));
    if (tab == Totems)
        bonusBox = ui::addSprite(page, "box_hassan_acce_info.png",
                                 ui::at(325, 170).anchor(Anchor::BottomLeft).tag(TagBonusBox));
}

void GameBottom_Cook::onTouchEnded(const Touch& touch) {
    const ScrollLayer* recipes = lists[Recipes];
    // Decided before the base class handles the touch, so nothing it changes in the tabs or the
    // list can alter the answer. A touch that moved 39 still counts as a tap, one that moved 40 is
    // a drag.
    const bool tapped = tabs.selected() == Recipes && !recipes->touchedOutside &&
                        touch.startLocation.distance(touch.location) < kDragDistance;
    GameBottomLayer::onTouchEnded(touch);
    if (tapped) recipeTappedAt(recipes->contentLayer->convertToNodeSpace(touch.location));
}

// A card's tag is its dish id. The selection marker lies in the same content and is passed over,
// because its tag is no dish. If two cards are within reach, the first in the list wins.
void GameBottom_Cook::recipeTappedAt(Vec2 point) {
    for (const Node* card : lists[Recipes]->contentLayer->getChildren())
        if (card->getTag() != TagSelection && card->getPosition().distance(point) < kRecipeReach)
            return selectRecipe(card->getTag());
}

void GameBottom_Cook::setState(int tab) {
    tabs.select(tab);
    buttonMenu->getChildByTag(TagSort)->setVisible(tab == Recipes);
}

void GameBottom_Cook::setChef(Chef* chef) {
    recipeSheet->setChef(chef);
    // Must be set before the loop: the upgrade and totem pages look up the chef's record by this
    // number.
    chefNumber = chef->getNumber();
    for (int tab = 0; tab < TabCount; ++tab)
        setRecipeList(tab);
}

void GameBottom_Cook::setRecipeList(int tab) {
    switch (tab) {
    case Recipes: return fillRecipes();
    case Upgrades: return fillUpgrades();
    case Totems: return fillTotems();
    }
}

// A tab's button carries its Tab value as its tag, so the tag can go straight to setState.
void GameBottom_Cook::menuButtonClicked(MenuItem* item) {
    switch (const int tag = item->getTag()) {
    case Recipes:
    case Upgrades:
    case Totems: return setState(tag);
    case TagClose: return close();
    case TagSort: return report(GameBottomCode::OpenRecipeSort);
    }
}

// A started batch closes the whole panel, while closing the sheet leaves the panel open for
// another choice.
void GameBottom_Cook::GameTopCallback(int code, Node* /*panel*/) {
    if (code == GameTop_Cook::kStarted) close();
    if (code == GameTopLayer::kClosed) setTopLayerShow(false);
}

void GameBottom_Cook::setTopLayerShow(bool shown) {
    // Under any other kind of parent the cast gives null and the call has no effect.
    if (auto* kitchen = dynamic_cast<GameBottomLayer*>(getParent())) kitchen->setTopLayerShow(shown);
}

void GameBottom_Cook::close() {
    // In the tutorial startMake can already have closed the panel through GameTopCallback when
    // popupCallback calls close as well. The flag makes the second call do nothing, so Closed is
    // reported once.
    if (std::exchange(closed, true)) return;
    setTouchEnabled(false);
    recipeSheet->setTouchEnabled(false);
    // Removal is left to an action, as report below still runs on this panel.
    runAction(act::removeSelf());
    report(GameBottomCode::Closed);
}

void GameBottom_Cook::checkTutorial() {
    if (GameData::getInstance()->getTutoStep() != TutorialStep::FirstCooking) return;
    // With the panel's touch off, the lesson goes on only through the spotlight, whose code leads
    // to the next step in popupCallback.
    setTouchEnabled(false);
    pointAt({-150, -170}, RecipeLit);
}

void GameBottom_Cook::pointAt(Vec2 fromCenter, int code) {
    ui::spotlight({this, kSpotlightZ}, winSize().center() + fromCenter, TagSpotlight, code);
}

void GameBottom_Cook::popupCallback(int code, int value) {
    switch (code) {
    case PopupCallbackCode::Closed: playSound(Sound::PopupClose); return setTouchEnabled(true);
    case HeroPopupCode::EquipTotem: {
        // The picker goes before the totem is stored when this one takes the last slot.
        const int slotsLeft = GameData::getInstance()->getChef(chefNumber)->invenCnt -
                              UserInventory::getInstance()->getTotemCntUserSeq(chefNumber, totemTarget::Chef);
        // Counted before the totem is equipped, so the last free slot shows as 1 and not 0. With 3
        // slots and 2 totems worn the picker goes; with 1 worn, 2 are left and it stays for
        // another choice.
        if (slotsLeft <= 1)
            if (auto* picker = getChildByTag<CommonPopup>(TagTotemPicker)) picker->dismiss();
        totemRules::equip(value, chefNumber);
        return totemsChanged();
    }
    case HeroPopupCode::UnequipTotem: totemRules::unequip(value); return totemsChanged();
    case RecipeLit:
        removeChildByTag(TagSpotlight);
        selectRecipe(kTutorialDish);
        // Keeps the player from changing the batch while the start button is lit. It follows
        // selectRecipe, which shows the sheet.
        recipeSheet->setTouchEnabled(false);
        return pointAt({0, 70}, StartButtonLit);
    case StartButtonLit:
        removeChildByTag(TagSpotlight);
        recipeSheet->startMake();
        return close();
    }
}

// Recipes

void GameBottom_Cook::fillRecipes() {
    const std::vector<gmFoodData> recipes = GameUtil::getSortingRecipeList();
    ScrollLayer* list = lists[Recipes];
    Node* content = kRecipeGrid.reset(list, static_cast<int>(recipes.size()));
    for (int i = 0; i < std::ssize(recipes); ++i)
        kitchenUi::addDishCard(content, recipes[i].foodId, kRecipeGrid.place(list, i), true);
    // The grid's content has been reset, so the marker is made anew and then moved to the dish
    // that the sheet still holds.
    ui::addSelection(content)->setTag(TagSelection);
    markSelectedRecipe();
}

void GameBottom_Cook::selectRecipe(int dishId) {
    recipeSheet->showLayer(true, 10 + CommonPopup::belowBanner());
    setTopLayerShow(true);
    recipeSheet->setSelectedFood(dishId);
    // Reads the dish back from the sheet, so it has to follow setSelectedFood.
    markSelectedRecipe();
}

void GameBottom_Cook::markSelectedRecipe() {
    const Node* content = lists[Recipes]->contentLayer;
    // When the chosen dish has no card in the list, the marker is left where it is.
    if (const Node* card = content->getChildByTag(recipeSheet->getSelectedFood()))
        ui::moveSelection(content->getChildByTag(TagSelection), card);
}

// Upgrades

void GameBottom_Cook::fillUpgrades() {
    ScrollLayer* list = lists[Upgrades];
    Node* content = list->resetContent(list->getContentSize());
    // The loop's number becomes the box's tag, from which setUpgradePanel and upgrade learn the
    // kind. It must therefore match the values of cooking::Upgrade.
    for (int kind = 0; kind < 2; ++kind)
        setUpgradePanel(ui::addSprite(content, "box_hassan_upgrade.png",
                                      ui::at(list->fromTop(295, 65 + 130 * kind)).tag(kind)));
}

void GameBottom_Cook::setUpgradePanel(Node* box) {
    const auto kind = static_cast<cooking::Upgrade>(box->getTag());
    const bool speed = kind == cooking::Upgrade::Speed;
    const cooking::UpgradeOffer offer =
        cooking::upgradeOffer(*GameData::getInstance()->getChef(chefNumber), kind);
    const bool affordable = UserInventory::getInstance()->canAfford(offer.money, offer.price);

    // The box is emptied and drawn again from the chef's record, so the same method serves the
    // first fill and every purchase.
    box->removeAllChildren();
    ui::addSprite(box, "ui_hassan_upgrade.png", ui::at(448, 64).anchor(Anchor::Right));
    ui::addSprite(box, speed ? "icon_upgrade_hassan01.png" : "icon_upgrade_hassan02.png",
                  ui::at(60, 64).tag(TagUpgradeIcon));
    const ui::Style name = ui::brown(ui::sizeIn(20, {{German, 18}, {Spanish, 18}}));
    ui::addLabel(box, speed ? Text::ChefSpeed : Text::ChefBatchSize,
                 speed ? name : name.boxed(200, 100).aligned(HAlign::Left),
                 ui::at(120, 87).anchor(Anchor::Left));
    ui::addLabel(box, formatText("Lv.%d", offer.level), ui::light(20), {380, 87});
    // Level 3 reads "+30%" for speed and "10 + 3" for batch size. The 10 is written into the text,
    // so a change of kBaseBatchSize needs a change here too.
    ui::addLabel(box,
                 speed ? formatText("+%d%%", offer.level * cooking::kPercentPerLevel)
                       : formatText("10 + %d", offer.level),
                 ui::brown(20), ui::at(120, 40).anchor(Anchor::Left));
    if (!offer.atCap) {
        ui::addLabel(box, GameUtil::long2comma(offer.price),
                     ui::text(20, affordable ? Colors::Brown : Colors::Shortage),
                     ui::at(400, 40).anchor(Anchor::Right));
        ui::addSprite(box, ui::moneyIcon(offer.money), ui::at(410, 40).anchor(Anchor::Left).scale(0.5f));
    }
    // At the cap the button reads "MAX" and stays grey however much money the player has.
    addUpgradeButton(box, offer.atCap, affordable && !offer.atCap);
}

void GameBottom_Cook::upgrade(Node* box) {
    const bool bought = cooking::buyUpgrade(chefNumber, static_cast<cooking::Upgrade>(box->getTag()));
    // Redrawn even after a refusal, so that price colour and button match the present money. It
    // must come before the burst: redrawing removes the box's children, and the burst takes its
    // position from the new icon.
    setUpgradePanel(box);
    if (!bought) return;
    playSound(Sound::Coin);
    report(GameBottomCode::MoneyChanged);
    ui::addBurst(box, "eff_ui_hero_icon_upgrade", "animation",
                 box->getChildByTag(TagUpgradeIcon)->getPosition());
    UserDatabase::getInstance()->saveChefData(chefNumber);
    recipeSheet->chefChanged();
}

// Totems

void GameBottom_Cook::fillTotems() {
    ScrollLayer* list = lists[Totems];
    const int slots = GameData::getInstance()->getChef(chefNumber)->invenCnt;
    Node* content = kTotemGrid.reset(
        list, UserInventory::getInstance()->getTotemCntUserSeq(chefNumber, totemTarget::Chef));
    int placed = 0;
    for (const invenItem& totem : UserInventory::getInstance()->totems)
        if (totem.heroSeq == chefNumber && totem.target == totemTarget::Chef)
            heroUi::addTotemCell(content, totem, kTotemGrid.place(list, placed++));
    // `placed` runs on from the totems. With 5 slots and 2 totems, places 0 and 1 hold totems and
    // 2 to 4 show the empty icon. If the slots are all taken, the loop adds nothing.
    while (placed < slots)
        ui::addSprite(content, "icon_hassan_acce_lcok.png",
                      kEmptySlotGrid.place(list, placed++).tag(TagEmptySlot));
    fillTotemBonuses();
}

void GameBottom_Cook::fillTotemBonuses() {
    UserInventory* inventory = UserInventory::getInstance();
    // Brings totemStats up to date for this chef; the rows below read it, so this must come first.
    inventory->setTotemStat(chefNumber, totemTarget::Chef);
    const auto [width, height] = bonusBox->getContentSize();
    bonusBox->removeAllChildren();
    ui::addLabel(bonusBox, Text::ChefTotemBonuses, ui::brown(20).outlined(Colors::Light),
                 {width / 2, height - 25});
    // All six rows are drawn whether or not there is a bonus to fill them. Row 0 lies 80 below the
    // top edge and row 5 lies 280 below; a divider follows each row but the last.
    for (int row = 0; row < kBonusRows; ++row) {
        const float y = height - 80 - 40 * row;
        ui::addSprite(bonusBox, "txtbox_hassan_acce_info.png", {width - kBonusValueFromRight, y});
        if (row < kBonusRows - 1)
            ui::addSprite(bonusBox, "frame_hassan_acce_info.png", {width / 2 - 43, y - 20});
    }
    const ui::Style name = ui::brown(ui::sizeIn(18, {{English, 16}, {Japanese, 16}, {Spanish, 16}}))
                               .boxed(170, 80)
                               .aligned(HAlign::Left, VAlign::Bottom);
    // Stops at the shorter of the two counts: bonuses past the sixth are not shown, and missing
    // ones leave their rows blank.
    for (int row = 0; row < std::min<int>(kBonusRows, std::ssize(inventory->totemStats)); ++row) {
        const float y = height - 80 - 40 * row;
        const auto [ability, total] = inventory->totemStats[row];
        ui::addLabel(bonusBox, ability, name, ui::at(10, y - 15).anchor(Anchor::BottomLeft));
        // Totals are kept in hundredths: 250 shows as "+2.5%", or as "+2.5" for the batch limit,
        // which is a number of portions and not a percentage.
        ui::addLabel(bonusBox,
                     formatText(ability == TotemAbility::BatchLimit ? "+%.1f" : "+%.1f%%", total / 100.0),
                     ui::white(18), {width - kBonusValueFromRight, y});
    }
}

void GameBottom_Cook::totemTapped(int tag) {
    if (tag == TagEmptySlot) {
        auto* picker = ui::add(this, create<TotemSelectPopup>(), ui::Place().z(kPopupZ).tag(TagTotemPicker));
        picker->setTarget(totemTarget::Chef);
        picker->mainPopup->setPosition(winSize().center() - Vec2{0, 50});
        picker->delegate = this;
        return;
    }
    auto* card = ui::open<TotemDetailPopup>(this, this, kPopupZ);
    card->setItem(tag);
    card->addButton(HeroPopupCode::UnequipTotem);
    // Comes back on in popupCallback, either when the card is closed or through totemsChanged.
    setTouchEnabled(false);
}

void GameBottom_Cook::totemsChanged() {
    // Refilled whole, because equipping or unequipping changes the totem cells, the empty slots
    // and the bonus totals together.
    fillTotems();
    recipeSheet->chefChanged();
    setTouchEnabled(true);
}
