/*
 * Carries a typed code to the game server and shows what the answer brought. submit lets
 * couponToSend pick the code, registers the popup as the network module's delegate and sends it;
 * networkCallback leaves the granting to redeemCoupon and turns the outcome into sound, message
 * and scene change.
 */
#include "shop/CouponPopup.h"

#include "framework/SoundManager.h"
#include "platform/engine/Config.h"
#include "platform/engine/Dialog.h"
#include "shell/Device.h"
#include "shell/NetworkModule.h"
#include "shell/Scenes.h"
#include "shop/CouponRules.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "text/common.h"
#include "text/shop.h"

namespace {
constexpr int kMaxCodeLength = 32;
// Keys of the installation's settings.
constexpr const char* promoCouponTrigger = "promo_coupon_trigger";
constexpr const char* promoCouponCode = "promo_coupon_code";
} // namespace

bool CouponPopup::init() {
    if (!CommonPopup::init()) return false;
    addForm(Text::Coupon, Text::Ok, 60, kMaxCodeLength);
    addLine(Text::CouponHint, ui::title(), 134);
    return true;
}

void CouponPopup::submit(const std::string& text) {
    // Returns before busy is set, so the form is not left waiting for an answer to a request that
    // never went out.
    if (!GameUtil::getNetworkState()) return messageBox(tr(Text::CouponOffline), "");
    busy = true; // Leaving now would use the coupon up for nothing.
    const Config& config = Config::get();
    NetworkModule* network = NetworkModule::getInstance();
    // Registered before sending, so that the answer finds its receiver.
    network->delegate = this;
    network->sendCoupon(
        UserDatabase::getInstance()->getUid(),
        shop::couponToSend(text, config.getString(promoCouponTrigger), config.getString(promoCouponCode)));
}

void CouponPopup::networkCallback(int /*requestType*/, int state, int type, int value) {
    const shop::CouponOutcome outcome = shop::redeemCoupon(state, type, value);
    if (outcome.coinSound) SoundManager::getInstance()->playEffectCoin();
    if (!outcome.message.empty()) messageBox(outcome.message, "");
    if (outcome.wiped) GameUtil::replaceTitleTempScene();
    close(PopupCallbackCode::Ok);
    // The network module is shared, so the popup takes itself out and no later answer is sent to
    // it.
    NetworkModule::getInstance()->delegate = nullptr;
}
