// What the game asks of the device and the app around it.
#pragma once

#include <string>

/// Keys of the web addresses in the installation's settings.
namespace WebPage {
constexpr const char* Store = "store_page_url";
constexpr const char* Social = "social_page_url";
constexpr const char* Privacy = "privacy_policy_url";
constexpr const char* MoreGames = "more_games_url";
constexpr const char* TermsOfService = "terms_of_service_url";
constexpr const char* TermsOfPrivacy = "terms_of_privacy_url";
} // namespace WebPage

namespace GameUtil {

/// For display: "v.1.0.0".
std::string getAppVersion();
int getAppVersionNum();
std::string getLangCode();
std::string getCountryCode();

bool getNetworkState();
/// True, after telling the player, when there is NO network.
bool checkNetworkStateAddMessage();
/// Without a network, has the in-game scene show its no-connection notice.
void checkNoConnectPopup();

// In pixels.
int getDeviceHeight();
int getSoftButtonsBarHeight();
/// The navigation bar's share of the screen's height.
float getSoftButtonsBarHeightPer();

/// Asks whether to quit: the back key's answer on every main screen.
void showExitAlert();
/// Does nothing: the quit dialog asks the activity to close the app itself.
inline void exitGame() {}
/// Whether to keep the screen from dimming.
void screenOnOff(int on);

void openURL(const std::string& url);
/// Opens a WebPage.
void openWebPage(const char* page);

// The maker's other game. There is only one, so the number says nothing.
bool isInstallPelmorGame(int game = 0);
/// Launches it, or opens its store page.
void openPelmorGame(int game = 0);

} // namespace GameUtil
