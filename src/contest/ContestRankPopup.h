#pragma once

#include "framework/CommonPopup.h"

/// The contest's ranking.
class ContestRankPopup : public CommonPopup {
public:
    bool init() override {
        if (!CommonPopup::init()) return false;
        addWindow("popup_todaymenu.png", "");
        return true;
    }
    void menuButtonClicked(MenuItem*) override { close(); }
};
