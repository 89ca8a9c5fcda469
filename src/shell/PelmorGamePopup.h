#pragma once

#include "framework/CommonPopup.h"

/// Advertises the maker's other game. Reports Closed.
class PelmorGamePopup : public CommonPopup {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
};
