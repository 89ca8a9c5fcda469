#pragma once

#include "framework/CommonPopup.h"

/// The developer panel. Reports Closed.
class CheatPopup : public CommonPopup {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
};
