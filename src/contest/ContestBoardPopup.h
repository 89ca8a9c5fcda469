#pragma once

#include "framework/CommonPopup.h"

/// The notice board that a match's result and the ranking are pinned on.
class ContestBoardPopup : public CommonPopup {
protected:
    /// The frame, the ribbon that names the page, and the menu.
    void addBoard(int headingText);
    /// A rule across the board with a caption on it.
    void addDivider(Vec2 rule, int textId, const ui::Style& style, Vec2 caption);
    /// The wide button below the frame.
    MenuItem* addFootButton(int tag, const ui::ButtonLook& look);
    float middle() const { return frameSize().width / 2; }
};
