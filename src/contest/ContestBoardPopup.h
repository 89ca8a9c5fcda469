#pragma once

#include "framework/CommonPopup.h"

/// The notice board that a match's result and the ranking are pinned on.
class ContestBoardPopup : public CommonPopup {
protected:
    /// The frame with its title, the ribbon that names the page, and the menu.
    void addBoard(int headingText);
    /// A rule across the board with a caption in its middle.
    void addDivider(float y, int textId, const ui::Style& style);
    /// The wide button below the frame.
    MenuItem* addFootButton(int tag, int textId);
    float middle() const { return frameSize().width / 2; }
};
