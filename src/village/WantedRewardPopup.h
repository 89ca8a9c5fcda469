#pragma once

#include "framework/CommonPopup.h"

/// Shows what a finished hunt pays. Its only way out reports (WantedPopupCode::Claim, seq).
class WantedRewardPopup : public CommonPopup {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;

    /// Cuts the reward of a lost hunt to its consolation, so call it once.
    void setWantedSeq(int seq);

private:
    int wantedSeq = 0;
};
