#pragma once

#include "framework/CommonPopup.h"

class Spines;

/// The gift balloon over the street. It takes no touches: the restaurant tests them.
class BalloonPopup : public CommonPopup, public SpinesDelegate {
public:
    bool init() override;
    void animationEnd(const char* name) override;

    /// Sinks from above the screen and then bobs.
    void startShow();
    /// Floats away and removes itself.
    void startHide();
    /// Pops and removes itself.
    void startBoom();

private:
    Spines* figure = nullptr;
};
