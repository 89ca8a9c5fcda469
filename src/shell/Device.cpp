/*
 * Passes the game's questions and requests on to functions that AndroidUtil finds by name, and
 * caches no answer, so each call asks again. A few functions build on those answers: the network
 * checks turn one into a dialog or a flag, and the bar's share of the screen comes from two height
 * queries. The promoted game is looked up and opened under a single app id that depends on the
 * language.
 */
#include "shell/Device.h"

#include "platform/engine/Config.h"
#include "platform/engine/Engine.h"
#include "shell/AndroidUtil.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "text/shell.h"

namespace GameUtil {
namespace {

const char* promotedAppId() {
    // Follows the language of the game's texts in TextData, not the device's getLangCode().
    const bool korean = TextData::getInstance()->getCurrentLang() == languageType::Korean;
    return korean ? "com.pelmor.ember2" : "com.pelmor.ember2global";
}

} // namespace

std::string getAppVersion() {
    return "v." + AndroidUtil::callStringFunc("getAppVersion");
}

int getAppVersionNum() {
    return AndroidUtil::callIntFunc("getAppVersionNum");
}

std::string getLangCode() {
    return AndroidUtil::callStringFunc("getLangCode");
}

std::string getCountryCode() {
    return AndroidUtil::callStringFunc("getCountryCode");
}

bool getNetworkState() {
    return AndroidUtil::callBoolFunc("getNetworkState");
}

bool checkNetworkStateAddMessage() {
    // Inverted against getNetworkState(): true means the message is up and the caller should stop,
    // as LogoLayer::update() does.
    if (getNetworkState()) return false;
    messageBox(tr(Text::NoNetwork), "");
    return true;
}

void checkNoConnectPopup() {
    // Only raises the flag; a working network does not clear it here.
    if (!getNetworkState()) GameData::getInstance()->noConnectNotice = true;
}

int getDeviceHeight() {
    return AndroidUtil::callIntFunc("getDeviceHeight");
}

int getSoftButtonsBarHeight() {
    return AndroidUtil::callIntFunc("getSoftButtonsBarHeight");
}

float getSoftButtonsBarHeightPer() {
    const int height = getDeviceHeight();
    // Divides as float, since integers would give 0: a bar of 96 on a height of 1920 gives 0.05. A
    // reported height of 0 gives 0 instead of a division by zero.
    return height == 0 ? 0 : static_cast<float>(getSoftButtonsBarHeight()) / static_cast<float>(height);
}

void showExitAlert() {
    AndroidUtil::callVoidParamStringFunc("showExitAlert", tr(Text::QuitTitle), tr(Text::QuitQuestion),
                                         tr(Text::QuitYes), tr(Text::QuitNo));
}

void screenOnOff(int on) {
    // Any nonzero value means on. Both the activity and the engine's director are told.
    AndroidUtil::callVoidFunc(on ? "setScreenOn" : "setScreenOff");
    Director::getInstance()->setKeepScreenOn(on != 0);
}

void openURL(const std::string& url) {
    logInfo("url:%s", url.c_str());
    AndroidUtil::callVoidParamStringFunc("openURL", url);
}

void openWebPage(const char* page) {
    // The argument is a settings key, not an address.
    openURL(Config::get().getString(page));
}

bool isInstallPelmorGame(int) {
    return AndroidUtil::callIntParamStringFunc("isInstallPelmorGame", promotedAppId()) == 1;
}

void openPelmorGame(int game) {
    // Both functions take the same app id; only the installed check decides between them.
    AndroidUtil::callVoidParamStringFunc(isInstallPelmorGame(game) ? "openPelmorGame" : "openStorePelmorGame",
                                         promotedAppId());
}

} // namespace GameUtil
