#pragma once

#include "framework/CommonPopup.h"

/// The tutorial's spotlight: darkens the screen, points at one place and takes only a tap there.
/// It reports once and stays until its opener removes it.
class HightlightLayer : public CommonPopup {
public:
    bool init() override;
    void onTouchEnded(const Touch& touch) override;

    /// A screen point.
    void setTargetPos(Vec2 target);
    Vec2 getTargetPos() const { return targetPos; }
    /// The code to report instead of SpotlightTapped; -1 for none.
    void setReturnTag(int tag) { returnTag = tag; }
    /// Fades away and removes itself.
    void hideLayer();

private:
    LayerColor* darkLayer = nullptr;
    Sprite* spot = nullptr;
    Node* arrow = nullptr;
    Vec2 targetPos;
    int returnTag = kNoTag;
};
