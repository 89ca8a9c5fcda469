#pragma once

#include "framework/CommonPopup.h"

struct gmRequestData;

/// The board of large orders, a row for each slot. The restaurant draws the orders; here they are delivered
/// and skipped. Reports LargeOrderSkipped, and closes with LargeOrderDelivered.
class LargeOrderPopup : public CommonPopup, public CommonPopupDelegate, public VideoAdsDelegate {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;
    void videoAdsCallback(bool rewarded) override;

private:
    void setScroll();
    /// Builds a slot's row anew.
    void initPanel(int seq);
    void updateMin();
    void setTouchPanel(Node* panel, Vec2 point);
    void deliver();
    void askToSkip();
    void skipByVideo();
    void videoAdsCallbackCallback(bool rewarded);

    ScrollLayer* list = nullptr;
    int selectedSlot = 0;
};
