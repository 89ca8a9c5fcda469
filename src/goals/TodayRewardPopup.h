#pragma once

#include "framework/CommonPopup.h"

/// A week of daily gifts, for show only: it always stands at the fourth day and pays nothing. Reports Closed.
class TodayRewardPopup : public CommonPopup {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
};
