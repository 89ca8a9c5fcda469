#pragma once

#include "framework/CommonPopup.h"

/// The door to a contest match.
class ContestHeroSelectPopup : public CommonPopup {
public:
    bool init() override {
        if (!CommonPopup::init()) return false;
        addWindow("popup_todaymenu.png", "");
        return true;
    }
    void menuButtonClicked(MenuItem*) override { close(); }
};
