/*
 * Stores each coupon's reward beside a `usedBy` list of accounts; redeeming reads the reward, then
 * checks and sets the account's entry.
 */
#include "service/Coupons.h"

namespace service {
namespace {
std::string couponPath(const std::string& code) {
    return "server/coupons/" + code;
}
} // namespace

void addCoupon(backend::Store& store, const std::string& code, CouponReward reward) {
    // The code becomes one step of a store path, so a slash in it would lead to a different node.
    if (!backend::tree::isValidKey(code))
        throw std::invalid_argument("a code must not be empty or hold . $ # [ ] / or a control character");
    store.set(couponPath(code) + "/reward",
              backend::Variant::Map{{"type", reward.type}, {"value", reward.value}});
}

Redemption redeemCoupon(backend::Store& store, const std::string& code, const std::string& account) {
    if (!backend::tree::isValidKey(code)) return {CouponState::Unknown};
    const backend::Variant reward = store.read(couponPath(code) + "/reward");
    if (reward.is_null()) return {CouponState::Unknown};

    const std::string usePath = couponPath(code) + "/usedBy/" + account;
    // This check and the write after it need the same write transaction; otherwise two requests
    // could both find the entry absent.
    if (!store.read(usePath).is_null()) return {CouponState::AlreadyUsed};
    store.set(usePath, true);
    return {CouponState::Accepted, {reward["type"].int_value(), reward["value"].int_value()}};
}

} // namespace service
