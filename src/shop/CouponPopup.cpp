#include "shop/CouponPopup.h"

#include "text/common.h"

bool CouponPopup::init() {
    if (!CommonPopup::init()) return false;
    addWindow("popup_partyset.png", Text::Coupon);
    return true;
}

void CouponPopup::menuButtonClicked(MenuItem*) {
    close();
}
