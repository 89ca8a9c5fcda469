#pragma once

#include "framework/CommonPopup.h"
#include "text/common.h"

/// Sells several totems or heroes at once.
class SellPopup : public CommonPopup {
public:
    bool init() override {
        if (!CommonPopup::init()) return false;
        addWindow("popup_todaymenu.png", Text::Reward);
        return true;
    }
    void menuButtonClicked(MenuItem* /*item*/) override { close(); }
    void setSellType(int /*type*/) {}
};
