#pragma once

#include "contest/ResultRules.h"
#include "framework/CommonPopup.h"

/// Lists what a match has won. It grants nothing.
class ContestRewardPopup : public CommonPopup {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
    void setReward(const std::vector<contestRewardData>& rewards);

private:
    Vec2 slotPlace(int index) const;
};
