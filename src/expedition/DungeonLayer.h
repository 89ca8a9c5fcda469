#pragma once

#include "framework/CommonLayer.h"
#include "restaurant/RestaurantCodes.h"

/// The dungeon screen with its expedition slots.
class DungeonLayer : public CommonLayer, public CommonPopupDelegate {
public:
    void onTouchEnded(const Touch& /*touch*/) override {
        owner->layerCallback(LayerCallbackCode::ShowScreen, static_cast<int>(GameState::Restaurant));
    }
    void popupCallback(int /*code*/, int /*value*/) override {}
    void checkTutorial() {}
    void resetHeroStat() {}
    void returnToforeground() {}
    /// Makes the bottom menu's collect-all button visible.
    void showCollectAllButton() {}
};
