#pragma once

#include "framework/CommonPopup.h"

/// Redeems a coupon code. Reports Closed.
class CouponPopup : public CommonPopup {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
};
