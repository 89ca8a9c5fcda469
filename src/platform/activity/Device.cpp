/*
 * Answers the game's questions about version, language, network and screen, and handles leaving
 * the game. Both ways out, exitGame directly and showExitAlert after a confirmation, end in the
 * same posted step.
 */
#include "platform/activity/Locale.h"
#include "platform/activity/Methods.h"
#include "platform/engine/Config.h"
#include "platform/engine/Dialog.h"

#include <cstdio>

namespace activity {
namespace {

/// 1.2.3 is 10203.
int versionCode() {
    // Parts that the version lacks stay 0, so 1.2 gives 10200. Minor and patch have to stay below
    // 100 to keep codes distinct: 1.2.100 would give 10300, the same as 1.3.0.
    int major = 0, minor = 0, patch = 0;
    std::sscanf(DISHCART_VERSION, "%d.%d.%d", &major, &minor, &patch);
    return (major * 100 + minor) * 100 + patch;
}

void exitGame() {
    // nativeExit goes first, so the game hears of the exit before the director is told to end.
    Director::getInstance()->post([] {
        callNative(&java::Natives::nativeExit);
        Director::getInstance()->end();
    });
}

} // namespace

void Activity::defineDevice() {
    define("getAppVersion", [] { return std::string(DISHCART_VERSION); });
    define("getAppVersionNum", versionCode);
    define("getLangCode", [] { return deviceLocale().language; });
    define("getCountryCode", [] { return deviceLocale().country; });
    define("getChineseLangType", [] { return deviceLocale().traditionalScript ? 1 : 0; });
    define("getNetworkState", [] { return Config::get().getBool("network"); });

    define("setScreenOn", [] { Director::getInstance()->setKeepScreenOn(true); });
    define("setScreenOff", [] { Director::getInstance()->setKeepScreenOn(false); });
    define("getDeviceHeight",
           [] { return static_cast<int>(Director::getInstance()->getFrameSize().height); });
    define("getSoftButtonsBarHeight", [] { return 0; });

    define("exitGame", exitGame);
    // The buttons are in the reverse order of the arguments, as quit has to be button 1. The back
    // key therefore stays.
    define("showExitAlert", [](Text title, Text message, Text quit, Text stay) {
        showDialog(
            {.title = title, .message = message, .buttons = {stay, quit}, .onClose = [](int button, Text) {
                 if (button == kConfirmButton) exitGame();
             }});
    });
}

} // namespace activity
