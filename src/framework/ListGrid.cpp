/*
 * Turns a cell's index into a row and a column, sizes the list to fit, and moves one ring to the
 * chosen cell.
 */
#include "framework/ListGrid.h"

namespace ui {

// Seven cells in 3 columns give 6 / 3 = 2 further rows. Emptying the list also removes a selection
// ring inside it, which must then be added again.
Node* Grid::reset(ScrollLayer* list, int count, float roomBelow) const {
    const int furtherRows = (count - 1) / columns;
    return list->resetContent({list->getWidth(), oneRowHeight + furtherRows * pitch.y + roomBelow});
}

Place Grid::place(const ScrollLayer* list, int index) const {
    const int row = index / columns;
    return list->fromTop(first.x + index % columns * pitch.x, first.y + row * pitch.y);
}

Sprite* addSelection(Node* content) {
    Sprite* selection = addSprite(content, "icon_normal_select.png", Place().z(1));
    selection->setVisible(false);
    return selection;
}

// The cell's position is copied as it is, so the ring and the cell must share a parent.
void moveSelection(Node* selection, const Node* cell) {
    selection->setPosition(cell->getPosition());
    selection->setVisible(true);
}

} // namespace ui
