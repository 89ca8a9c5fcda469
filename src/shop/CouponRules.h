#pragma once

#include <string>

namespace shop {

/// What was typed, unless it contains the promotion's lower-case `trigger` in any case: then its `code`.
std::string couponToSend(const std::string& typed, const std::string& trigger, const std::string& code);

struct CouponOutcome {
    std::string message{}; ///< Empty for none.
    bool coinSound = false;
    bool wiped = false; ///< All progress is gone, and the re-entry scene must follow.
};

/// Acts on the game server's answer: grants and saves the RewardType, or says why not.
CouponOutcome redeemCoupon(int state, int type, int value);

} // namespace shop
