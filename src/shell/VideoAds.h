// Rewarded videos, interstitials and the banner.
#pragma once

#include "framework/Delegates.h"
#include "shell/WeakDelegate.h"

/// Who asks for a video. It names the analytics events and picks the placement.
enum class VideoSlot {
    ShopGem = 0,
    Balloon = 1,
    Dungeon = 2,
    AddHero = 3,
    LargeOrderRefresh = 4,
    CropRain = 5
};

enum class AdNetwork { None = -1, Admob = 0, Mintegral = 1, Facebook = 2, AppLovin = 3, Unity = 4 };

namespace GameUtil {

/// What a screen calls. False when no video is ready, which the screen then says in its own way; otherwise
/// the video starts, and `listener` hears the result on a later tick, if it is still there.
bool requestVideoAds(VideoSlot slot, VideoAdsDelegate* listener);

// The same in three steps.
/// A "no" is reported to the analytics.
bool canShowVideoAds(VideoSlot slot);
extern WeakDelegate<VideoAdsDelegate> m_videoAdsDelegate;
/// Tries the networks in the order that the remote configuration chooses.
void showVideoAds(VideoSlot slot);

/// One step of that order: true when the network had a video.
bool showVideoAdsCanShow(AdNetwork network, VideoSlot slot);
void sendTrackAdsEvent(VideoSlot slot, AdNetwork network);
void callbackVideoAds(bool rewarded);

// The single networks. Mintegral is in the order but has no videos on this platform.
bool canShowAdmobVideoAds();
bool canShowMintegralVideoAds();
bool canShowFacebookVideoAds(VideoSlot slot);
bool canShowAppLovinVideoAds();
bool canShowUnityVideoAds();
bool canShowTapjoyVideoAds();
void showAdmobVideoAds();
void showMintegralVideoAds();
void showFacebookVideoAds(VideoSlot slot);
void showAppLovinVideoAds();
void showUnityVideoAds();
void showTapjoyVideoAds();
void showTapjoyOfferwall();

// The activity loads its ads by itself, so these have nothing to do.
void initAdmobAds();
bool loadAdmobVideo();
void loadInterstitialAds();

void showInterstitialAds();

/// Hides the banner instead if the player has had it removed.
void showBannerView();
void hideBannerView();
/// The banner's share of the screen's height.
float getAdParentSize();

// For the developer panel. None of them is tracked.
void showCheatAppLovin();
void showCheatUnityAds();
void showCheatVideoRandom();
void appLovinDissmissTest();

} // namespace GameUtil
