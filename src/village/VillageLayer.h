#pragma once

#include "framework/CommonLayer.h"
#include "restaurant/RestaurantCodes.h"

/// The village screen.
class VillageLayer : public CommonLayer, public CommonPopupDelegate {
public:
    void onTouchEnded(const Touch& /*touch*/) override {
        owner->layerCallback(LayerCallbackCode::ShowScreen, static_cast<int>(GameState::Restaurant));
    }
    void popupCallback(int /*code*/, int /*value*/) override {}
    void checkTutorial() {}
};
