#pragma once

#include "state/ObjectIds.h"
#include "village/LotPopup.h"

/// The Lucky Shrine's wheel.
class FortunePopup : public LotPopup {
public:
    bool init() override {
        if (!LotPopup::init()) return false;
        addLotWindow(BuildingId::Roulette, BuildingId::Roulette, 100);
        return true;
    }
};
