#pragma once

#include "restaurant/GameBottomLayer.h"

/// The kitchen tab: the chefs at their stoves.
class GameBottom_Chef : public GameBottomLayer {
public:
    static constexpr int kCookPanelTag = 100;

    void loadData() {}
    void openCookingPopup(int /*chefTag*/) {
        setTouchEnabled(true);
        setParentTouchEnabled(true);
        report(GameBottomCode::Closed);
    }
    void pauseSound() {}
    void resumeSound() {}
    void startFever() {}
    void endFever() {}
};
