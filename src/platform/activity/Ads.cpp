/*
 * Registers the ad calls that the game looks up by name, with dialogs, log lines and settings in
 * place of ad networks. The video calls share one dialog, and its answer reaches the game later
 * through nativeCallbackVideoAds. Queries such as canShowAdmobVideoAds and getBannerHeight answer
 * at once.
 */
#include "platform/activity/Methods.h"
#include "platform/engine/Config.h"
#include "platform/engine/Dialog.h"
#include "platform/engine/Log.h"

namespace activity {

void Activity::defineAds() {
    const auto playVideo = [this] {
        showDialog({.title = say(Phrase::VideoTitle),
                    .message = say(Phrase::VideoMessage),
                    .buttons = {say(Phrase::Skip), say(Phrase::Finish)},
                    .onClose = [](int button, Text) {
                        // Finish is button 1 and reports 1. Skip, which the back key also chooses,
                        // is button 0 and reports 0.
                        postNative(&java::Natives::nativeCallbackVideoAds, button == kConfirmButton ? 1 : 0);
                    }});
    };
    for (const char* name :
         {"showAdmobVideoAds", "showUnityVideoAds", "showAppLovinVideo", "showTapjoyVideoAds"})
        define(name, playVideo);
    // The slot is ignored but has to stay: it makes the signature "(I)V", and methods are found by
    // exact signature.
    define("showFacebookVideoAds", [playVideo](int /*slot*/) { playVideo(); });

    // One network is enough to keep every video reward within reach.
    define("canShowAdmobVideoAds", [] { return Config::get().getBool("network"); });
    for (const char* name : {"canShowUnityVideoAds", "canShowAppLovinVideoAds", "canShowTapjoyVideoAds"})
        define(name, [] { return false; });
    define("canShowFacebookVideoAds", [](int /*slot*/) { return false; });

    define("showAdmobInter", [this] { tell(say(Phrase::AdTitle), say(Phrase::AdMessage)); });
    define("showTapjoyOfferwall", [this] { tell(say(Phrase::AdTitle), say(Phrase::NoOffers)); });

    for (const char* name : {"showBannerView", "hideBannerView", "appLovinDissmiss"})
        define(name, [name] { logInfo("ads: %s", name); });
    // A negative setting counts as no banner and gives 0.
    define("getBannerHeight", [] { return std::max(0, Config::get().getInt("banner_height")); });
    define("getParentHeight",
           [] { return static_cast<int>(Director::getInstance()->getFrameSize().height); });
}

} // namespace activity
