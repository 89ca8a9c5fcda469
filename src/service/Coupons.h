#pragma once

#include "platform/backend/Store.h"

/// Coupons live in a part of the store that the game's databases cannot reach.
/// Each function is meant to run inside a write transaction.
namespace service {

enum class CouponState { Accepted = 0, Unknown = -2, AlreadyUsed = -3 };

struct CouponReward {
    int type = 0;
    int value = 0;
};

struct Redemption {
    CouponState state;
    CouponReward reward{};
};

/// Adds a coupon or changes its reward; who has used it is kept. A bad code throws `std::invalid_argument`.
void addCoupon(backend::Store& store, const std::string& code, CouponReward reward);

/// Each account may redeem a coupon once. `account` must be a valid key.
Redemption redeemCoupon(backend::Store& store, const std::string& code, const std::string& account);

} // namespace service
