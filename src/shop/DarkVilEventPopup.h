#pragma once

#include "framework/CommonPopup.h"
#include "text/common.h"

/// The merchant's stall of an event village.
class DarkVilEventPopup : public CommonPopup {
public:
    bool init() override {
        if (!CommonPopup::init()) return false;
        addWindow("popup_todaymenu.png", Text::Shop);
        return true;
    }
    void menuButtonClicked(MenuItem* /*item*/) override { close(); }
    void setShopState(int /*village*/, bool /*unused*/) {}
    void checkFirstEventDialogue() {}
};
