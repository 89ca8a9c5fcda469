// Lists of equal cells in rows, and the ring that marks the chosen one.
#pragma once

#include "framework/ScrollLayer.h"
#include "framework/Ui.h"

namespace ui {

/// Where the cells of a vertical list go.
struct Grid {
    int columns;
    Vec2 first; ///< The first cell's centre, from the top left.
    Vec2 pitch;
    float oneRowHeight;

    /// Empties the list and sizes it for that many cells; returns its content layer.
    Node* reset(ScrollLayer* list, int count, float roomBelow = 0) const;
    Place place(const ScrollLayer* list, int index) const;
};

/// Hidden until `moveSelection`.
Sprite* addSelection(Node* content);
void moveSelection(Node* selection, const Node* cell);

} // namespace ui
