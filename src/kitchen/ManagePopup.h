#pragma once

#include "framework/CommonPopup.h"
#include "text/common.h"

/// Truck management: today's menu, the truck, dish upgrades and the closet.
class ManagePopup : public CommonPopup {
public:
    bool init() override {
        if (!CommonPopup::init()) return false;
        addWindow("popup_todaymenu.png", Text::Truck);
        return true;
    }
    void menuButtonClicked(MenuItem* /*item*/) override { close(); }
    void setState(int /*tab*/) {}
};
