#pragma once

#include "framework/TextEntryPopup.h"

/// Sends a coupon code to the game server and hands out what it answers. Reports Closed, or Ok after any
/// answer.
class CouponPopup : public TextEntryPopup, public NetworkDelegate {
public:
    bool init() override;
    void networkCallback(int requestType, int state, int type, int value) override;

private:
    void submit(const std::string& text) override;
};
