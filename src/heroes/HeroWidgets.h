// The pieces that the hero, inventory and collection screens have in common.
#pragma once

#include "framework/Dialogs.h"
#include "framework/ListGrid.h"
#include "state/Records.h"

class CommonLayer;

namespace heroUi {

/// A list whose tap takes the first cell that stands less than `reach` points from it, gaps included.
class NearCellList : public ScrollLayer {
public:
    NearCellList(const Rect& view, ScrollDirection direction, float reach);
    void onTouchEnded(const Touch& touch) override;

private:
    float reach;
};

/// `CommonLayer::addList` with such a list.
ScrollLayer* addNearCellList(CommonLayer* owner, Node* parent, const Rect& view,
                             ScrollLayer::RowTap onCellTap,
                             ScrollDirection direction = ScrollDirection::Vertical, float reach = 50);

/// The quest's text doubles as the hint in an empty list of totems.
constexpr int kNoTotemsText = ObjectId::quest(31);

/// The child of a hero's card that holds its stars and level.
constexpr int kHeroOverlayTag = 102;
/// A hero's card, tagged with its seq, with stars and level.
Sprite* addHeroCell(Node* parent, const gmHeroData& hero, const ui::Place& place,
                    int overlayTag = kHeroOverlayTag);
void showStarsAndLevel(Node* cell, const gmHeroData& hero, int overlayTag = kHeroOverlayTag);
/// A totem's card, tagged with its seq.
Sprite* addTotemCell(Node* parent, const invenItem& totem, const ui::Place& place);
/// Fills a list with the totems that nobody wears, and returns their number.
int fillWithFreeTotems(ScrollLayer* list, const ui::Grid& grid);
/// The dark plate under an item, with a ready label that is shrunk to fit.
void addStockBadge(Node* parent, Label* count, const ui::Place& place);

/// `grade` stars on five sockets.
void addGradeStars(Node* parent, int grade, Vec2 first, float pitch, float scale);
/// A passive's icon, or for 0 the closed frame.
Sprite* addPassive(Node* parent, int passiveId, const ui::Place& place);
/// "Attack + 3.0"
std::string abilityLine(const invenItem& totem);

/// A question and the medals that it brings. `answer` reports `code`.
InfomationPopup* askToSell(const ui::Opener& opener, int question, int medals, int answer, int code);
/// For a panel that hides: the bottom tabs stay live under its popups.
void removePopups(Node* panel);
/// Takes a popup from its parent at once, so that the opener no longer finds it; `leaveAndReport` then tells
/// the opener. Once only.
bool leave(CommonPopup& popup);
void leaveAndReport(CommonPopup& popup, int code = PopupCallbackCode::Closed, int value = 0);

} // namespace heroUi
