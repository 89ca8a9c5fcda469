#pragma once

#include "framework/CommonPopup.h"
#include "text/common.h"

/// The packages on offer.
class PackagePopup : public CommonPopup {
public:
    bool init() override {
        if (!CommonPopup::init()) return false;
        addWindow("popup_todaymenu.png", Text::Shop);
        return true;
    }
    void menuButtonClicked(MenuItem* /*item*/) override { close(); }
};
