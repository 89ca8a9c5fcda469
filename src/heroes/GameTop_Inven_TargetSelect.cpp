/*
 * Fills a popup frame with either a scrolling list of heroes or a floor of chef figures, and turns
 * a tap into a report that carries the chosen seq or num. init must run first, since setScrollType
 * builds on the frame and the group made there. Hero taps arrive through the list's callback and
 * chef taps through onTouchEnded, which tells the two modes apart by whether choices still points
 * at the frame.
 */
#include "heroes/GameTop_Inven_TargetSelect.h"

#include "framework/Figures.h"
#include "framework/Icons.h"
#include "heroes/HeroCodes.h"
#include "heroes/HeroWidgets.h"
#include "state/GameData.h"
#include "state/TextFormat.h"
#include "text/hero_screens.h"

namespace {
constexpr ui::Grid kHeroGrid{5, {55, 50}, {100, 100}, 100};
constexpr Size kChefHitBox{80, 120};
} // namespace

bool GameTop_Inven_TargetSelect::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_partyset.png");
    addMainMenu();
    choices = mainPopup;
    chefSpots = ui::addGroup(mainPopup, ui::Place().z(1));
    setSwallowTouches(true);
    return true;
}

void GameTop_Inven_TargetSelect::setScrollType(int type) {
    if (type == totemTarget::Hero) addHeroes();
    if (type == totemTarget::Chef) addChefs();
}

void GameTop_Inven_TargetSelect::addHeroes() {
    ScrollLayer* list =
        heroUi::addNearCellList(this, mainPopup, {12, 12, 552, 272}, [this](Node* icon, Vec2) {
            report(HeroPopupCode::HeroChosen, icon->getTag());
        });
    choices = list;
    const std::vector<gmHeroData>& heroes = GameData::getInstance()->heroes;
    Node* cells = kHeroGrid.reset(list, static_cast<int>(heroes.size()));
    for (int i = 0; i < std::ssize(heroes); ++i) {
        const gmHeroData& hero = heroes[i];
        // The tag is the hero's own seq, not its heroId, so that two heroes of one kind are
        // reported apart.
        Sprite* icon = ui::addItemSlot(cells, hero.heroId, -1, kHeroGrid.place(list, i).tag(hero.seq));
        ui::addSprite(icon, formatText("icongrade_line_%d.png", catalog::hero(hero.heroId).grade()),
                      ui::centerOf(icon));
    }
}

void GameTop_Inven_TargetSelect::addChefs() {
    const float width = frameSize().width;
    Sprite* floor = ui::addSprite(mainPopup, "bg_cooking.png", ui::at(width / 2, 8).anchor(Anchor::Bottom));
    floor->setScale((width - 16) / floor->getWidth());
    const std::vector<gmChefData>& chefs = GameData::getInstance()->chefs;
    for (int i = 0; i < std::ssize(chefs); ++i) {
        // Four chefs to a row: index 5 stands at x = 1 * 120 + 100 = 220 and y = 160 - 130 = 30.
        Node* spot = ui::addGroup(
            chefSpots, ui::at(i % 4 * 120 + 100, 160 - i / 4 * 130).anchor(Anchor::Bottom).tag(chefs[i].num));
        spot->setContentSize(kChefHitBox);
        ui::add(spot, ui::makeFigure("hassan", "", "idle1", 0.6f), {kChefHitBox.width / 2, 0});
    }
}

void GameTop_Inven_TargetSelect::onTouchEnded(const Touch& touch) {
    CommonPopup::onTouchEnded(touch);
    // With heroes shown, chefSpots is empty and this finds nothing. That mode closes by where the
    // touch began, so a drag that starts in the list and ends beside it leaves the picker open.
    if (const Node* chef = ui::childAt(chefSpots, chefSpots->convertToNodeSpace(touch.location)))
        report(HeroPopupCode::ChefChosen, chef->getTag());
    else if (choices == mainPopup && !mainPopup->containsWorldPoint(touch.location))
        reportAndClose(); // Beside the chefs' floor: told before the picker goes.
    else if (choices != mainPopup && !choices->containsWorldPoint(touch.startLocation))
        heroUi::leaveAndReport(*this); // From beside the list of heroes: the picker goes first.
}
