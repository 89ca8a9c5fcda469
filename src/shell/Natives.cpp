// What the activity calls, always on the engine thread. The functions are exported under the JNI naming rule
// for the class com.pelmor.stovewise.AppActivity.
#include "shell/Natives.h"

#include "platform/activity/JavaBridge.h"
#include "platform/engine/Dialog.h"
#include "shell/NetworkModule.h"
#include "shell/Notifications.h"
#include "shell/Purchases.h"
#include "shell/SignIn.h"
#include "shell/VideoAds.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"

// Pastes the name onto the JNI prefix, in which underscores replace the dots of the package:
// NATIVE(nativeExit) ends in AppActivity_nativeExit.
#define NATIVE(name) Java_com_pelmor_stovewise_AppActivity_##name

using Env = void*;
using Self = java::Object*;
using String = const std::string&;

extern "C" {

void NATIVE(nativeLoginFail)(Env, Self) {
    GameUtil::loginFailed();
}

void NATIVE(nativeFacebookLoginSuccess)(Env, Self, String token) {
    GameUtil::loginFacebook(token);
}

void NATIVE(nativeGoogleLoginSuccess)(Env, Self, String token) {
    GameUtil::loginGoogle(token);
}

void NATIVE(nativeGoogleLinkSuccess)(Env, Self, String token) {
    GameUtil::linkGoogle(token);
}

void NATIVE(nativeFacebookLinkSuccess)(Env, Self, String token) {
    GameUtil::linkFacebook(token);
}

void NATIVE(nativeCallbackVideoAds)(Env, Self, int result) {
    // The result comes as an int; any value but 0 is passed on as true.
    GameUtil::callbackVideoAds(result != 0);
}

// Has nothing to do, yet is registered below like the others.
void NATIVE(nativeInappCancel)(Env, Self) {}

void NATIVE(nativeSetPrice)(Env, Self, String price, String title, int index) {
    GameUtil::setPrice(price, title, index);
}

void NATIVE(nativeExit)(Env, Self) {
    GameUtil::makeLocalPush();
}

void NATIVE(nativeBillingReponse)(Env, Self, String productId, String /*orderId*/, String /*receipt*/) {
    // Stored first, so that the id is in place when buyInappComplete() runs and when the delegate
    // is told. The delegate's callback carries only numbers, so it cannot learn the product from
    // its arguments. The order id and the receipt are not used here.
    GameData::getInstance()->billedProductId = productId;
    GameUtil::buyInappComplete(productId);
    NetworkModule::getInstance()->reportPurchaseGranted();
}

void NATIVE(nativeSendBuyInappInfo)(Env, Self, String orderId, String productId, int64_t time) {
    GameUtil::sendBuyInappInfo(orderId, productId, time);
}

void NATIVE(nativeResume)(Env, Self) {}

void NATIVE(nativeTapjoyAdsComplete)(Env, Self, int amount) {
    // The gems are in the inventory before the message appears, so they do not depend on the
    // player closing it.
    UserInventory::getInstance()->addMoney(MoneyType::Gem, amount);
    messageBox(tr(Text::GemsReceived), "");
}

} // extern "C"

namespace {

// Wraps a native in a std::function without its first two parameters. The rest are deduced from
// the signature: nativeSetPrice becomes a function of two strings and an int. Env is passed as
// null, so no native may use it.
template <class... Arguments>
std::function<void(Arguments...)> onActivity(void (*native)(Env, Self, Arguments...)) {
    return [native](Arguments... arguments) { native(nullptr, java::cppCall(), arguments...); };
}

} // namespace

void registerActivityNatives() {
// Expands to a designated initializer, such as `.nativeExit = onActivity(...)`, so each native
// must have the same name as its field. C++ wants designators in the order in which the fields are
// declared: a new native goes at its field's place in the list, not simply at the end.
#define ENTRY(name) .name = onActivity(NATIVE(name))
    java::registerNatives({
        ENTRY(nativeLoginFail),
        ENTRY(nativeFacebookLoginSuccess),
        ENTRY(nativeGoogleLoginSuccess),
        ENTRY(nativeGoogleLinkSuccess),
        ENTRY(nativeFacebookLinkSuccess),
        ENTRY(nativeCallbackVideoAds),
        ENTRY(nativeInappCancel),
        ENTRY(nativeSetPrice),
        ENTRY(nativeExit),
        ENTRY(nativeBillingReponse),
        ENTRY(nativeSendBuyInappInfo),
        ENTRY(nativeResume),
        ENTRY(nativeTapjoyAdsComplete),
    });
#undef ENTRY
}
