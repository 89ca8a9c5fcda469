#pragma once

#include "framework/CommonPopup.h"

/// A plank with one row of icons to choose from, in the middle of the screen until the opener moves
/// `mainPopup`. A tap beside the plank closes it.
class IconStripPopup : public CommonPopup, public CommonPopupDelegate {
public:
    bool init() override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// An icon with a tag was tapped.
    virtual void iconTapped(int tag) = 0;
    /// After a tap beside the plank: it goes at the next step, and reports at once.
    virtual void closeFromOutside() { close(); }

    /// Makes room for that many icons. Returns their parent.
    Node* resetStrip(int count);
    static ui::Place iconPlace(int index) { return {50 + 100 * index, 56}; }

private:
    ScrollLayer* strip = nullptr;
};
