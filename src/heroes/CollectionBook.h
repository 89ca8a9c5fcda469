#pragma once

#include "framework/CommonPopup.h"
#include "text/common.h"

/// Everything that can be discovered.
class CollectionBook : public CommonPopup {
public:
    bool init() override {
        if (!CommonPopup::init()) return false;
        addWindow("popup_todaymenu.png", Text::Collection);
        return true;
    }
    void menuButtonClicked(MenuItem* /*item*/) override { close(); }
};
