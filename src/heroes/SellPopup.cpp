/*
 * Shows heroes or totems in a grid, lets the player tick them and sells the ticked ones for
 * medals. `init` builds the frame, and `setSellType` must follow to fill it. A cell's tag is the
 * seq of its hero or totem; a tap adds that seq to `saleSelection` or takes it out, and the total
 * is worked out again. The sell button only asks the question: the sale happens in
 * `popupCallback`, through `saleRules`, and leaves the popup open with a fresh grid.
 */
#include "heroes/SellPopup.h"

#include "framework/Formatting.h"
#include "framework/Icons.h"
#include "framework/Sorting.h"
#include "heroes/HeroWidgets.h"
#include "heroes/SaleRules.h"
#include "state/UserInventory.h"
#include "text/hero_screens.h"

#include <algorithm>

namespace {
// Both tags mark children of a cell and must differ, because `toggle` removes the tick by its tag.
constexpr int kTickTag = 9001;
constexpr int kHeroInfoTag = 9002;
constexpr float kFootY = 39;
constexpr ui::Grid kGrid{6, {54, 55}, {100, 100}, 130};
} // namespace

bool SellPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_todaymenu.png", belowBanner());
    addMainMenu();
    addCloseButton(34, 34, HeroPopupCode::SaleClosed);
    grid = addList(mainPopup, {13, 78, 608, 766}, [this](Node* cell, Vec2) { toggle(cell); });
    ui::addSprite(mainPopup, "frame_hero_sell.png", {frameSize().width / 2, 70});
    Sprite* priceBox =
        ui::addSprite(mainPopup, "txtbox_herolist_price.png", ui::at(40, kFootY).anchor(Anchor::Left));
    const float y = priceBox->getHeight() / 2;
    ui::addSprite(priceBox, ui::moneyIcon(MoneyType::Medal), {0, y});
    totalLabel = ui::addLabel(priceBox, "0", ui::white(24),
                              ui::at(priceBox->getWidth() - 10, y).anchor(Anchor::Right));
    setSwallowTouches(true);
    return true;
}

void SellPopup::setSellType(int type) {
    sellType = type;
    // The title and the button are added without removing earlier ones, so a second call would put
    // another pair on top.
    if (sellsHeroes() || sellsTotems()) {
        const int title = sellsHeroes() ? Text::FireHero : Text::SellItems;
        addPopupTitle(title);
        addMenuButton(GameUtil::getSellButtonSprite(title), HeroPopupCode::Sold,
                      ui::at(frameSize().width - 26, kFootY).anchor(Anchor::Right));
    }
    setScroll();
}

void SellPopup::setScroll() {
    if (sellsHeroes()) {
        const std::vector<gmHeroData> heroes = GameUtil::getSortingHeroList(HeroFilter::ForSale);
        Node* cells = kGrid.reset(grid, static_cast<int>(heroes.size()));
        for (int i = 0; i < std::ssize(heroes); ++i)
            heroUi::addHeroCell(cells, heroes[i], kGrid.place(grid, i), kHeroInfoTag);
    } else if (sellsTotems()) {
        // The grid is sized for every totem, though only those that nobody wears get a cell.
        const std::vector<invenItem>& totems = UserInventory::getInstance()->totems;
        Node* cells = kGrid.reset(grid, static_cast<int>(totems.size()));
        // Counts only the cells that are made, so worn totems leave no gaps: with one worn and two
        // free, the free ones get places 0 and 1.
        int placed = 0;
        for (const invenItem& totem : totems)
            if (totem.heroSeq == 0) heroUi::addTotemCell(cells, totem, kGrid.place(grid, placed++));
    } else {
        kGrid.reset(grid, 0);
    }
}

void SellPopup::toggle(Node* cell) {
    // `std::erase` returns how many entries went, so more than 0 means that the cell was ticked.
    // This also keeps each seq in the selection at most once, as the price functions need.
    if (std::erase(saleSelection, cell->getTag()) > 0) {
        cell->removeChildByTag(kTickTag);
    } else {
        saleSelection.push_back(cell->getTag());
        Sprite* shade = ui::addSprite(cell, "icon_select_shadow.png", ui::centerOf(cell).z(1).tag(kTickTag));
        ui::addSprite(shade, "icon_check_s.png", ui::centerOf(shade));
    }
    setSellPrice();
}

void SellPopup::setSellPrice() {
    // The sum is made anew from the whole selection, so an entry that can no longer be sold drops
    // out of the total at the next tap.
    saleTotal =
        sellsHeroes() ? saleRules::priceOfHeroes(saleSelection) : saleRules::priceOfTotems(saleSelection);
    totalLabel->setString(GameUtil::long2comma(saleTotal));
}

void SellPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == HeroPopupCode::SaleClosed) return reportAndClose(HeroPopupCode::SaleClosed);
    // A total of 0 also covers an empty selection: no question is asked.
    if (item->getTag() != HeroPopupCode::Sold || saleTotal <= 0) return;
    heroUi::askToSell({this, 2}, sellsHeroes() ? Text::FireTickedQuestion : Text::SellTickedQuestion,
                      saleTotal, sellsHeroes() ? Text::FireAnswer : Text::SellAnswer, HeroPopupCode::Sold);
    // Touches stay off while the question is open; `popupCallback` turns them on again whatever
    // the answer.
    setTouchEnabled(false);
}

void SellPopup::popupCallback(int code, int /*value*/) {
    setTouchEnabled(true);
    if (code != HeroPopupCode::Sold) return;
    if (sellsHeroes())
        saleRules::sellHeroes(saleSelection);
    else if (sellsTotems())
        saleRules::sellTotems(saleSelection);
    // The new grid has no ticks, so the selection is emptied below to match it, and the total then
    // returns to 0. The sale needs the selection and must come before that.
    setScroll();
    report(HeroPopupCode::Sold);
    saleSelection.clear();
    setSellPrice();
}
