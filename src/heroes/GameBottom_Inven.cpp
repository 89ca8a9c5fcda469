/*
 * Shows one category of the inventory at a time in a shared grid, and reacts to what the item
 * panel and the popups do to the goods. setScrollContents is the centre: tabs, showLayer, refill
 * and a finished sale all go through it, and it leaves the grid, the marker, the hints and the
 * sale button fitting currentCategory. A tap hands the cell's tag and that category to the panel,
 * whose codes come back through GameTopCallback. Popups lie on the parent screen, which stays
 * locked by setModal until popupCallback releases it.
 */
#include "heroes/GameBottom_Inven.h"

#include "framework/Icons.h"
#include "framework/RecipeArithmetic.h"
#include "framework/Sorting.h"
#include "heroes/GameTop_Inven.h"
#include "heroes/HeroWidgets.h"
#include "heroes/SaleRules.h"
#include "heroes/SellPopup.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/hero_screens.h"

namespace {

// menuButtonClicked tells these tags and the values of InvenCategory apart in one switch, so the
// two button tags must not coincide with a category.
enum Tag {
    TagClose = 0,
    TagNoTotems = 111,
    TagNoOtherItems = 333,
    TagArrow = 2222,
    TagSelection = 99999,
    TagSellTotems = 100000
};
constexpr int kPopupZ = 100;
constexpr ui::Grid kGrid{6, {50, 55}, {96, 100}, 130};

void addGoodsCell(Node* parent, const invenItem& item, const ui::Place& place) {
    Sprite* cell = prefixOf(item.id) == ObjectIdPrefix::Food
                       ? GameUtil::getGameIconWithGrade(item.id, GameUtil::getRecipeGrade(item.id))
                       : GameUtil::getGameIcon(item.id, true);
    // The id in the tag is what cellTapped later gives to the panel.
    ui::add(parent, cell, place.tag(item.id));
    heroUi::addStockBadge(cell, GameUtil::getIngredientCntLabel(item.id, item.cnt, -1, 18),
                          ui::centerOf(cell, {0, -30}));
}

} // namespace

bool GameBottom_Inven::init() {
    if (!GameBottomLayer::init()) return false;
    itemPanel = create<GameTop_Inven>();
    setTopPanel(itemPanel);
    addCategoryTabs();
    setUI();
    return true;
}

void GameBottom_Inven::setUI() {
    grid = heroUi::addNearCellList(this, listBox, downToBottomMenu({10, 135, 590, 360}),
                                   [this](Node* cell, Vec2) { cellTapped(cell); });
    hints = ui::addGroup(slidingLayer);
    sellButton = ui::addButton(buttonMenu, GameUtil::getSellButtonSprite(Text::SellItems),
                               ui::at(26, 150).anchor(Anchor::Left).tag(TagSellTotems), menuCallback());
    ui::addButton(buttonMenu, "button_close.png",
                  ui::at(winSize().width - 25, winSize().height / 2 - 50).tag(TagClose), menuCallback());
}

void GameBottom_Inven::addCategoryTabs() {
    const TextData* texts = TextData::getInstance();
    const bool latinOrJapanese =
        texts->isEnglish() || texts->isJapanese() || texts->isGerman() || texts->isSpanish();
    tabs = addTabs({Text::Ingredients, Text::Dishes, Text::TotemsTab, Text::OtherItemsTab},
                   InvenCategory::Ingredients, latinOrJapanese ? 20 : 24);
}

void GameBottom_Inven::showLayer() {
    GameBottomLayer::showLayer();
    setScrollContents(InvenCategory::Ingredients);
}

void GameBottom_Inven::menuButtonClicked(MenuItem* item) {
    switch (item->getTag()) {
    case TagClose: return report(GameBottomCode::Closed);
    case TagSellTotems: return openTotemSale();
    case InvenCategory::Ingredients:
    case InvenCategory::Dishes:
    case InvenCategory::Totems:
    case InvenCategory::Others: return setScrollContents(item->getTag());
    }
}

void GameBottom_Inven::setScrollContents(int category) {
    currentCategory = category;
    // The strip counts from 0 and the categories from Ingredients, so the tabs have to stand in
    // the order of InvenCategory.
    tabs.select(category - InvenCategory::Ingredients);
    sellButton->setVisible(category == InvenCategory::Totems);
    // The arrow hangs on the hints and the messages on the grid itself, not among the cells, so
    // they are taken away by tag. Otherwise the text of an empty category would lie over the goods
    // of the next one.
    hints->removeChildByTag(TagArrow);
    grid->removeChildByTag(TagNoTotems);
    grid->removeChildByTag(TagNoOtherItems);
    const UserInventory* inventory = UserInventory::getInstance();
    switch (category) {
    case InvenCategory::Ingredients: fillWithGoods(inventory->ingredients); break;
    case InvenCategory::Dishes: fillWithGoods(inventory->foods); break;
    case InvenCategory::Totems: fillWithTotems(); break;
    default:
        fillWithGoods(inventory->etcItems);
        if (inventory->etcItems.empty()) showEmptyMessage(Text::NoOtherItems, TagNoOtherItems);
    }
    // Made after the cells, in the same content layer. The marker of the former contents is not
    // used again.
    selection = ui::addSelection(grid->contentLayer);
    selection->setTag(TagSelection);
}

void GameBottom_Inven::refill() {
    // Read before the grid is made anew and put back afterwards, so that the player keeps their
    // place in the list.
    const float offset = grid->getScrollOffset();
    setScrollContents(currentCategory);
    grid->setScrollOffset(offset);
}

void GameBottom_Inven::fillWithGoods(const std::vector<invenItem>& goods) {
    Node* cells = kGrid.reset(grid, static_cast<int>(goods.size()));
    for (int i = 0; i < std::ssize(goods); ++i)
        addGoodsCell(cells, goods[i], kGrid.place(grid, i));
}

void GameBottom_Inven::fillWithTotems() {
    GameUtil::getSortingTotemList();
    // The result is the number of totems shown. Only at 0 do the message and the arrow appear.
    if (heroUi::fillWithFreeTotems(grid, kGrid) > 0) return;
    showEmptyMessage(heroUi::kNoTotemsText, TagNoTotems);
    ui::addSprite(hints, "shop_arrow.png",
                  ui::at(winSize().width / 2 + 150, 130).anchor(Anchor::Bottom).tag(TagArrow));
}

void GameBottom_Inven::showEmptyMessage(int text, int tag) {
    const Size view = grid->getContentSize();
    ui::addLabel(grid, text, ui::onPicture(22).boxed(grid->contentLayer->getWidth() - 30, 500),
                 ui::at(view.width / 2, view.height / 2 + 20).tag(tag));
}

void GameBottom_Inven::cellTapped(const Node* cell) {
    // The marker lies among the cells and can be tapped like one. Its tag is no item, so it must
    // not reach setInfo.
    if (cell == selection) return;
    if (!topLayerShown) {
        // A banner of 100 gives a shift of 10 - 50 = -40, no banner gives 10.
        itemPanel->showLayer(true, 10 - GameData::getInstance()->bannerHeight / 2);
        setTopLayerShow(true);
    }
    itemPanel->setInfo(cell->getTag(), currentCategory);
    ui::moveSelection(selection, cell);
}

void GameBottom_Inven::GameTopCallback(int code, Node* /*panel*/) {
    switch (code) {
    // Sold goods leave the panel open, with the scroll offset kept. The cases below that use up a
    // totem, a ticket or fragments close it before the grid is made anew.
    case InvenPanelCode::GoodsSold: refill(); return report(GameBottomCode::MoneyChanged);
    case InvenPanelCode::TotemGone:
        setTopLayerShow(false);
        refill();
        // A wearer out fighting takes its totems from its record at the next floor.
        return report(GameBottomCode::MoneyChanged);
    case InvenPanelCode::FeverTicketUsed:
        setTopLayerShow(false);
        refill();
        return report(GameBottomCode::FeverTicketUsed);
    case InvenPanelCode::Combined:
        setTopLayerShow(false);
        refill();
        // The entry is asked for after the panel has closed, so the panel has to remember it
        // beyond that.
        return showCombined(itemPanel->getEntry());
    case InvenPanelCode::Closed: return setTopLayerShow(false);
    }
}

void GameBottom_Inven::showCombined(int fragmentId) {
    InfomationPopup* message = ui::openDialog({getParent(), this, kPopupZ});
    // The result is 0 for a fragment that belongs to no statue, and the contract is tried next.
    if (const int statue = saleRules::statueOfFragment(fragmentId))
        message->setText(tr(statue) + tr(Text::StatueCombined), "");
    else if (fragmentId == ObjectId::ContractFragment)
        message->setText(Text::ContractCombined, Text::ContractCombinedHint);
    else
        message->setText("", "");
    // The dialog has this tab as its delegate, so popupCallback lifts the lock when it answers.
    setModal(true);
}

void GameBottom_Inven::openTotemSale() {
    ui::open<SellPopup>(getParent(), this, kPopupZ)->setSellType(SellType::Totems);
    // The panel may be showing a totem that is about to be sold, so it closes before the sale
    // begins.
    itemPanel->hideLayer(true);
    setTopLayerShow(false);
    setModal(true);
}

void GameBottom_Inven::popupCallback(int code, int /*value*/) {
    // After a sale the popup stays, and so does the lock; the medals reach the labels through their echo.
    if (code == HeroPopupCode::Sold) return setScrollContents(InvenCategory::Totems);
    setModal(false);
}

void GameBottom_Inven::setModal(bool modal) {
    // The parent is locked too when it is a CommonLayer; with another parent just this tab is. The
    // tab menu has its own switch, so the layer's touch flag is not relied on to stop it. Each
    // lock needs its matching release, or the screen stays deaf.
    if (auto* screen = dynamic_cast<CommonLayer*>(getParent())) screen->setTouchEnabled(!modal);
    tabMenu->setEnabled(!modal);
    setTouchEnabled(!modal);
}
