/*
 * Builds the lists, cells, stars and sale questions that hero and inventory screens share, and
 * takes popups away in a fixed order. Apart from the list class these are free functions that keep
 * no state: they add nodes under the parent they are given. Hero and totem cells carry the seq as
 * their tag, so a tap handler can get from a cell back to its data.
 */
#include "heroes/HeroWidgets.h"

#include "framework/CommonLayer.h"
#include "framework/Icons.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/hero_screens.h"

#include <algorithm>

namespace heroUi {

NearCellList::NearCellList(const Rect& view, ScrollDirection direction, float reach)
    : ScrollLayer(view, direction), reach(reach) {}

// Takes the first visible, tagged cell whose position lies within reach of the tap, so cells are
// hit by distance and not by their outline. With a reach of 50, a tap 49 points away counts and
// one 50 away does not. Untagged cells cannot be tapped.
void NearCellList::onTouchEnded(const Touch& touch) {
    if (touchEnded(touch.location, touch.previousLocation) || !onRowTap) return;
    if (touchedOutside || !containsWorldPoint(touch.location)) return;
    const Vec2 point = contentLayer->convertToNodeSpace(touch.location);
    for (Node* cell : contentLayer->getChildren()) {
        if (!cell->isVisible() || cell->getTag() == Node::kNoTag) continue;
        if ((cell->getPosition() - point).length() < reach)
            return onRowTap(cell, cell->convertToNodeSpace(touch.location));
    }
}

ScrollLayer* addNearCellList(CommonLayer* owner, Node* parent, const Rect& view,
                             ScrollLayer::RowTap onCellTap, ScrollDirection direction, float reach) {
    auto* list = create<NearCellList>(view, direction, reach);
    list->onRowTap = std::move(onCellTap);
    parent->addChild(list);
    // Being a child of the parent only places the list; its touches come through the owner.
    owner->forwardTouchesTo(list);
    return list;
}
Sprite* addHeroCell(Node* parent, const gmHeroData& hero, const ui::Place& place, int overlayTag) {
    Sprite* cell =
        ui::add(parent, GameUtil::getGameIconWithGrade(hero.heroId, hero.grade), place.tag(hero.seq));
    showStarsAndLevel(cell, hero, overlayTag);
    return cell;
}

// Can be called again after a level or grade has changed: the old overlay is found by its tag and
// replaced. The tag must therefore differ from those of the cell's other children.
void showStarsAndLevel(Node* cell, const gmHeroData& hero, int overlayTag) {
    cell->removeChildByTag(overlayTag);
    Node* overlay = ui::addGroup(cell, ui::Place().tag(overlayTag));
    for (int i = 0; i < hero.grade; ++i)
        ui::addSprite(overlay, "rare_star.png", ui::at(20 + 14 * i, 74).scale(0.5f));
    ui::addPlate(overlay, "numbox_icon_normal_01.png", formatText("lv.%d", hero.lv), ui::white(18),
                 ui::centerOf(cell, {0, -30}));
}

Sprite* addTotemCell(Node* parent, const invenItem& totem, const ui::Place& place) {
    return ui::add(parent, GameUtil::getGameIconWithGrade(totem.id, totem.grade), place.tag(totem.seq));
}

int fillWithFreeTotems(ScrollLayer* list, const ui::Grid& grid) {
    const std::vector<invenItem>& totems = UserInventory::getInstance()->totems;
    // A heroSeq of 0 marks a totem as free. They are counted beforehand because the grid needs the
    // number of cells before the first is placed.
    Node* cells = grid.reset(list, static_cast<int>(std::ranges::count(totems, 0, &invenItem::heroSeq)));
    int placed = 0;
    for (const invenItem& totem : totems)
        if (totem.heroSeq == 0) addTotemCell(cells, totem, grid.place(list, placed++));
    return placed;
}

void addStockBadge(Node* parent, Label* count, const ui::Place& place) {
    Sprite* badge = ui::addSprite(parent, "numbox_icon_normal_01.png", place);
    // Leaves 4 points free on each side of a centred count.
    count->setMaxWidth(badge->getWidth() - 8);
    ui::add(badge, count, ui::centerOf(badge));
}

// Lays kMaxGrade shadows and puts a bright star over the first ones, so grade 3 shows three bright
// stars and the rest as shadows.
void addGradeStars(Node* parent, int grade, Vec2 first, float pitch, float scale) {
    for (int i = 0; i < kMaxGrade; ++i) {
        const ui::Place place = ui::at(first.x + pitch * i, first.y).scale(scale);
        ui::addSprite(parent, "rare_star_shadow.png", place);
        if (i < grade) ui::addSprite(parent, "rare_star.png", place.z(1));
    }
}

// An id of 0 stands for no passive and gets the closed slot's picture.
Sprite* addPassive(Node* parent, int passiveId, const ui::Place& place) {
    return passiveId != 0 ? ui::addIcon(parent, passiveId, place.scale(0.8f))
                          : ui::addSprite(parent, "icon_skill_bg_close.png", place.scale(0.8f));
}

std::string abilityLine(const invenItem& totem) {
    // The value is held in hundredths: 250 is shown as + 2.5.
    return formatText("%s + %.1f", tr(catalog::totem(totem.id).ability()), totem.value / 100.0);
}

// Returns the open dialog so the caller can go on with it. The caller's touches are not changed
// here.
InfomationPopup* askToSell(const ui::Opener& opener, int question, int medals, int answer, int code) {
    InfomationPopup* dialog = ui::openDialog(opener);
    constexpr ui::Style words = ui::brown(24).outlined(Colors::Blush);
    ui::addLabel(dialog->mainPopup, question, words.boxed(430, 160), {257, 206});
    ui::addLabel(dialog->mainPopup, tr(Text::MedalsInReturn, medals), words.sized(20).fit(430), {257, 150});
    dialog->addButton(code, DialogButtonStyle::Confirm, answer);
    return dialog;
}

void removePopups(Node* panel) {
    for (Node* child : panel->getChildren())
        if (dynamic_cast<CommonPopup*>(child)) child->removeFromParent();
}

// Without a parent the popup has already left, and the false tells leaveAndReport to stay silent,
// so a repeated tap is not reported twice.
bool leave(CommonPopup& popup) {
    if (!popup.getParent()) return false;
    popup.dismiss();
    popup.removeFromParent();
    return true;
}

void leaveAndReport(CommonPopup& popup, int code, int value) {
    if (leave(popup)) popup.report(code, value);
}

} // namespace heroUi
