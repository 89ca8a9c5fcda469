/*
 * Lists the heroes in a grid and keeps it in step with the hero panel above it. A cell's tag is
 * its hero's sequence number, so a tap leads to the record and a code from the panel leads back to
 * the cell. The grid is filled by showLayer, not by init, and made anew when a hero leaves or a
 * slot is added, while a change of level touches one cell. What concerns the rest of the screen
 * goes on through report.
 */
#include "heroes/GameBottom_Hero.h"

#include "framework/Icons.h"
#include "framework/Sorting.h"
#include "heroes/GameTop_Hero.h"
#include "heroes/HeroWidgets.h"
#include "state/GameData.h"
#include "text/hero_screens.h"
#include "text/restaurant.h"

#include <algorithm>

namespace {
constexpr int kOnlyTab = 100;
constexpr float kHeroTabCaptionSize = 24;
constexpr ui::Grid kGrid{6, {50, 55}, {96, 100}, 120};
} // namespace

bool GameBottom_Hero::init() {
    if (!GameBottomLayer::init()) return false;
    heroPanel = create<GameTop_Hero>();
    setTopPanel(heroPanel);
    ui::addSprite(listBox, "frame_hero_list.png", {listBox->getWidth() / 2, listBox->getHeight() - 58});
    grid = heroUi::addNearCellList(this, listBox, downToBottomMenu({10, 145, 590, 297}),
                                   [this](Node* cell, Vec2) { cellTapped(cell); });

    addTabs({Text::HeroesTab}, kOnlyTab, kHeroTabCaptionSize).select(0);

    // Each button is tagged with the code that it reports.
    const Vec2 middle = winSize().center();
    ui::addButton(buttonMenu, "button_close.png",
                  ui::at(winSize().width - 25, middle.y - 50).tag(GameBottomCode::Closed), menuCallback());
    ui::addButton(buttonMenu, GameUtil::getSellButtonSprite(Text::FireHero),
                  ui::at(middle + Vec2{-240, -138}).tag(GameBottomCode::OpenHeroSale), menuCallback());
    sortButton =
        ui::addButton(buttonMenu, GameUtil::getSortingHeroButtonSprite(),
                      ui::at(middle + Vec2{198, -138}).tag(GameBottomCode::OpenHeroSort), menuCallback());
    return true;
}

void GameBottom_Hero::showLayer() {
    GameBottomLayer::showLayer();
    setHeroList();
}

void GameBottom_Hero::menuButtonClicked(MenuItem* item) {
    switch (const int code = item->getTag()) {
    case GameBottomCode::Closed:
    case GameBottomCode::OpenHeroSort:
    case GameBottomCode::OpenHeroSale: return report(code);
    }
}

void GameBottom_Hero::setHeroList() {
    GameUtil::setHeroSortingButtonLabel(sortButton);
    const std::vector<gmHeroData> heroes = GameUtil::getSortingHeroList();
    Node* cells = kGrid.reset(grid, static_cast<int>(heroes.size()));
    for (int i = 0; i < std::ssize(heroes); ++i)
        heroUi::addHeroCell(cells, heroes[i], kGrid.place(grid, i));
    // The marker is a child of the cells, so each new grid needs a new one, and the pointer must
    // not keep the old.
    selection = ui::addSelection(cells);
}

void GameBottom_Hero::setHeroInfo(Node* cell, int seq) {
    const gmHeroData* hero = GameData::getInstance()->getHero(seq);
    // The cell is null when the grid holds none for this hero. Only stars and level are redrawn,
    // so the list keeps its order and its place, even if it is sorted by level.
    if (cell && hero) heroUi::showStarsAndLevel(cell, *hero);
}

void GameBottom_Hero::cellTapped(const Node* cell) {
    GameData* data = GameData::getInstance();
    if (!data->getHero(cell->getTag())) return;
    // Later taps just swap the hero in the open panel. On opening, 30 points of extra height and a
    // banner of 90 shift it by -60; with 90 or more to spare the shift is 0.
    if (!topLayerShown) {
        // It makes way for the banner, as far as a tall screen has not done so.
        heroPanel->showLayer(true, std::min(extraHeight() - data->bannerHeight, 0.0f));
        setTopLayerShow(true);
    }
    heroPanel->setSelectedHero(cell->getTag());
    ui::moveSelection(selection, cell);
}

void GameBottom_Hero::GameTopCallback(int code, Node* /*panel*/) {
    // Asked of the member and not of the argument, which is null for Enhanced. It is read first
    // because Fired needs it to remove the record.
    const int seq = heroPanel->getHeroSeq();
    switch (code) {
    case HeroPanelCode::Closed: return setTopLayerShow(false);
    case HeroPanelCode::Enhanced: return report(GameBottomCode::HeroChanged);
    case HeroPanelCode::SlotAdded: return setHeroList();
    case HeroPanelCode::LevelChanged: return setHeroInfo(grid->contentLayer->getChildByTag(seq), seq);
    case HeroPanelCode::Fired:
        // The record goes before the list is made, or the fired hero would get a cell again.
        GameData::getInstance()->removeHero(seq);
        setHeroList();
        setTopLayerShow(false);
        return report(GameBottomCode::MoneyChanged);
    }
}
