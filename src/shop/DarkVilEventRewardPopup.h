#pragma once

#include "framework/CommonPopup.h"

/// An event village's four rewards, what each takes and which are claimed. Reports Closed.
class DarkVilEventRewardPopup : public CommonPopup, public CommonPopupDelegate {
public:
    explicit DarkVilEventRewardPopup(int event) : event(event) {}
    bool init() override;
    void menuButtonClicked(MenuItem*) override { close(); }
    void popupCallback(int, int) override { setTouchEnabled(true); }
    void onTouchEnded(const Touch& touch) override;

private:
    void addReward(int step, bool claimed);

    const int event;
    Node* track = nullptr; ///< Holds the rewards' icons, tagged by step.
};
