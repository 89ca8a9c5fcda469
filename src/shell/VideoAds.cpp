/*
 * Finds a network with a rewarded video, plays it through the Android bridge and hands the result
 * to whoever asked. requestVideoAds checks that some network is ready, stores the listener, and
 * lets showVideoAds walk an order in which the first ready network is tracked and played.
 * callbackVideoAds later reaches the listener through m_videoAdsDelegate, a single place shared by
 * all requests, so a newer request replaces the older listener. The banner, the interstitial and
 * the developer functions do not use that listener themselves.
 */
#include "shell/VideoAds.h"

#include "platform/engine/Dialog.h"
#include "platform/engine/Log.h"
#include "shell/Analytics.h"
#include "shell/AndroidUtil.h"
#include "shell/Device.h"
#include "state/GameData.h"
#include "state/GameRandom.h"

namespace GameUtil {
namespace {

using enum AdNetwork;
using Order = std::vector<AdNetwork>;

// Indexed by the value of VideoSlot, so the order must follow that enum: Dungeon is 2 and finds
// the third entry. A slot added to the enum needs an entry here, or at() throws when its event is
// sent.
constexpr std::array videoAdsSlots{"ShopGem", "Balloon",           "Dungeon",
                                   "AddHero", "LargeOrderRefresh", "CropRain"};
// Indexed by the value of AdNetwork, starting with Admob at 0. None is -1 and has no entry.
constexpr std::array videoAdsNetworks{"admob", "mintegral", "facebook", "applovin", "unity"};

/// A roll from 0 to 99, the remainder of one draw.
int rollPercent() {
    return GameRandom::next() % 100;
}

// The roll is drawn for every type, even those that ignore it, so each call takes one number from
// GameRandom. For type 1 a roll of 49 puts Admob second and a roll of 50 puts Mintegral there.
// Types outside 1 to 4 get the default order.
Order waterfall(int videoAdsType) {
    const bool heads = rollPercent() < 50;
    switch (videoAdsType) {
    case 1:
        return heads ? Order{Facebook, Admob, Mintegral, Unity, AppLovin}
                     : Order{Facebook, Mintegral, Admob, Unity, AppLovin};
    case 2: return {Facebook, Mintegral, Admob, Unity, AppLovin};
    case 3:
        return heads ? Order{Facebook, Mintegral, Admob, Unity, AppLovin}
                     : Order{Mintegral, Facebook, Admob, Unity, AppLovin};
    case 4: return {Facebook, Admob, Unity, AppLovin, Mintegral};
    default: return {Facebook, Admob, Mintegral, AppLovin, Unity};
    }
}

// Only Facebook looks at the slot. A caller that leaves it out gets the enum's zero value,
// ShopGem.
bool isReady(AdNetwork network, VideoSlot slot = {}) {
    switch (network) {
    case Admob: return canShowAdmobVideoAds();
    case Mintegral: return canShowMintegralVideoAds();
    case Facebook: return canShowFacebookVideoAds(slot);
    case AppLovin: return canShowAppLovinVideoAds();
    case Unity: return canShowUnityVideoAds();
    case None: break;
    }
    return false;
}

void play(AdNetwork network, VideoSlot slot = {}) {
    switch (network) {
    case Admob: return showAdmobVideoAds();
    case Mintegral: return showMintegralVideoAds();
    case Facebook: return showFacebookVideoAds(slot);
    case AppLovin: return showAppLovinVideoAds();
    case Unity: return showUnityVideoAds();
    case None: break;
    }
}

} // namespace

WeakDelegate<VideoAdsDelegate> m_videoAdsDelegate;

bool requestVideoAds(VideoSlot slot, VideoAdsDelegate* listener) {
    if (!canShowVideoAds(slot)) return false;
    // Stored after the check and before the video starts: a refused request leaves the earlier
    // listener in place, and a result cannot arrive before its listener is known.
    m_videoAdsDelegate = listener;
    showVideoAds(slot);
    return true;
}

bool canShowVideoAds(VideoSlot slot) {
    // The order is fixed here because only a yes or no is wanted. No roll is drawn, and the search
    // stops at the first network that is ready.
    for (AdNetwork network : {Facebook, Admob, Unity, AppLovin, Mintegral})
        if (isReady(network, slot)) return true;
    sendTrackAdsEvent(slot, None);
    return false;
}

void showVideoAds(VideoSlot slot) {
    // Each network is asked again just before its turn, since its video may be gone since
    // canShowVideoAds. If all refuse, the empty result is tracked below.
    for (AdNetwork network : waterfall(GameData::getInstance()->videoAdsType))
        if (showVideoAdsCanShow(network, slot)) return;
    sendTrackAdsEvent(slot, None);
}

bool showVideoAdsCanShow(AdNetwork network, VideoSlot slot) {
    logInfo("canshow : %d", static_cast<int>(network));
    if (!isReady(network, slot)) return false;
    sendTrackAdsEvent(slot, network);
    play(network, slot);
    return true;
}

void sendTrackAdsEvent(VideoSlot slot, AdNetwork network) {
    const char* label = videoAdsSlots.at(static_cast<size_t>(slot));
    // None has to be kept away from the name table: -1 cast to size_t becomes a huge index, and
    // at() would throw. It sends two events instead, the second carrying the country code.
    if (network != None)
        return sendTrackEvent("ShowAds", "Ads2", label, videoAdsNetworks.at(static_cast<size_t>(network)));
    sendTrackEvent("ShowAds", "Ads2", label, "Empty");
    sendTrackEvent("Empty2", "Ads2", label, getCountryCode());
}

void callbackVideoAds(bool rewarded) {
    // The delegate reads null once a listening node has been freed, and the result is then
    // dropped.
    if (m_videoAdsDelegate) m_videoAdsDelegate->videoAdsCallback(rewarded);
}

bool canShowAdmobVideoAds() {
    return AndroidUtil::callBoolFunc("canShowAdmobVideoAds");
}

bool canShowMintegralVideoAds() {
    // The constant no makes the order pass over Mintegral. For type 3 with a roll of 50 or more,
    // Mintegral comes first and the search goes on to Facebook.
    return false;
}

bool canShowFacebookVideoAds(VideoSlot slot) {
    return AndroidUtil::callBoolFuncParamInt("canShowFacebookVideoAds", static_cast<int>(slot));
}

bool canShowAppLovinVideoAds() {
    return AndroidUtil::callBoolFunc("canShowAppLovinVideoAds");
}

bool canShowUnityVideoAds() {
    return AndroidUtil::callBoolFunc("canShowUnityVideoAds");
}

bool canShowTapjoyVideoAds() {
    return AndroidUtil::callBoolFunc("canShowTapjoyVideoAds");
}

void showAdmobVideoAds() {
    logInfo("show video Admob");
    AndroidUtil::callVoidFunc("showAdmobVideoAds");
}

void showMintegralVideoAds() {}

void showFacebookVideoAds(VideoSlot slot) {
    AndroidUtil::callVoidFuncParamInt("showFacebookVideoAds", static_cast<int>(slot));
}

void showAppLovinVideoAds() {
    logInfo("show video AppLovin");
    AndroidUtil::callVoidFunc("showAppLovinVideo");
}

void showUnityVideoAds() {
    logInfo("show video UnityAds");
    AndroidUtil::callVoidFunc("showUnityVideoAds");
}

void showTapjoyVideoAds() {
    AndroidUtil::callVoidFunc("showTapjoyVideoAds");
}

void showTapjoyOfferwall() {
    AndroidUtil::callVoidFunc("showTapjoyOfferwall");
}

void initAdmobAds() {
    loadAdmobVideo();
    loadInterstitialAds();
}

bool loadAdmobVideo() {
    return false;
}

void loadInterstitialAds() {}

void showInterstitialAds() {
    AndroidUtil::callVoidFunc("showAdmobInter");
}

void showBannerView() {
    // The flag is looked up at each call, so a banner still on screen after the purchase is taken
    // down by the next request to show it.
    if (GameData::getInstance()->getBannerRemoveFlag()) return hideBannerView();
    AndroidUtil::callVoidFunc("showBannerView");
}

void hideBannerView() {
    AndroidUtil::callVoidFunc("hideBannerView");
    GameData::getInstance()->bannerHeight = 0;
}

float getAdParentSize() {
    const int banner = AndroidUtil::callIntFunc("getBannerHeight");
    const int parent = AndroidUtil::callIntFunc("getParentHeight");
    // Both heights are whole numbers, so they are cast before dividing: 96 of 1920 gives 0.05,
    // where integer division would give 0. A parent height of 0 yields 0 instead of a division by
    // zero.
    return parent == 0 ? 0 : static_cast<float>(banner) / static_cast<float>(parent);
}

void showCheatAppLovin() {
    if (!canShowAppLovinVideoAds()) return messageBox("applovin empty", "");
    logInfo("show applovin");
    showAppLovinVideoAds();
}

void showCheatUnityAds() {
    if (canShowUnityVideoAds()) showUnityVideoAds();
}

void showCheatVideoRandom() {
    const int roll = rollPercent();
    // Each of the three networks leads about a third of the time: rolls 0 to 32 start with Admob,
    // 33 to 65 with Unity and 66 to 99 with AppLovin. If none is ready, nothing happens.
    const Order order = roll < 33   ? Order{Admob, Unity, AppLovin}
                        : roll < 66 ? Order{Unity, Admob, AppLovin}
                                    : Order{AppLovin, Unity, Admob};
    for (AdNetwork network : order)
        if (isReady(network)) return play(network);
}

void appLovinDissmissTest() {
    AndroidUtil::callVoidFunc("appLovinDissmiss");
}

} // namespace GameUtil
