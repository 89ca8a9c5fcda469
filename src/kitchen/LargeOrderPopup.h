#pragma once

#include "framework/CommonPopup.h"
#include "text/common.h"

/// The board of large orders.
class LargeOrderPopup : public CommonPopup {
public:
    bool init() override {
        if (!CommonPopup::init()) return false;
        addWindow("popup_todaymenu.png", Text::Dishes);
        return true;
    }
    void menuButtonClicked(MenuItem* /*item*/) override { close(); }
};
