/*
 * Answers the requests of the state and framework layers by forwarding them to GameUtil,
 * AndroidUtil or a newly created node. Those layers reach it through the two host interfaces, so
 * they need not include the shell. The few methods that do more than forward turn a sign-in that
 * could not start into a failure, or deal with there being no scene.
 */
#include "shell/ShellHost.h"

#include "restaurant/Customer.h"
#include "shell/Analytics.h"
#include "shell/AndroidUtil.h"
#include "shell/Device.h"
#include "shell/Purchases.h"
#include "shell/Scenes.h"
#include "shell/SignIn.h"
#include "shell/TitleTempScene.h"
#include "shell/VideoAds.h"

// Registers the object under both interfaces; the destructor clears both, so neither layer keeps a
// pointer to a destroyed host.
ShellHost::ShellHost() {
    StateHost::install(this);
    FrameworkHost::install(this);
}

ShellHost::~ShellHost() {
    StateHost::install(nullptr);
    FrameworkHost::install(nullptr);
}

std::string ShellHost::getLangCode() {
    return GameUtil::getLangCode();
}

std::string ShellHost::getAppVersion() {
    return GameUtil::getAppVersion();
}

int ShellHost::getAppVersionNum() {
    return GameUtil::getAppVersionNum();
}

int ShellHost::getChineseScript() {
    return AndroidUtil::callIntFunc("getChineseLangType");
}

void ShellHost::checkNoConnectPopup() {
    GameUtil::checkNoConnectPopup();
}

void ShellHost::sendTrackEvent(const std::string& event, const std::string& category,
                               const std::string& label, const std::string& value, int count) {
    GameUtil::sendTrackEvent(event, category, label, value, count);
}

void ShellHost::sendTrackAnalyticsEvent(const std::string& event, const std::string& value) {
    GameUtil::sendTrackAnalyticsEvent(event, value);
}

void ShellHost::replaceTitleScene() {
    GameUtil::replaceTitleScene();
}

void ShellHost::replaceTitleTempScene() {
    GameUtil::replaceTitleTempScene();
}

bool ShellHost::addFirebaseFailPopup(int availability) {
    CommonScene* scene = GameUtil::getCurrentScene();
    // The result tells the caller whether there was a scene to take the popup; before the first
    // scene it is false and nothing is shown.
    if (scene) scene->addFirebaseFailPopup(availability);
    return scene != nullptr;
}

void ShellHost::bannerRemoved() {
    GameUtil::showBannerView();
    // No product is named here, only the banner flag is set, so the scene hears of the removal
    // without a purchase.
    GameUtil::tellGameSceneOfPurchase(InappProduct::Unknown, true);
}

void ShellHost::loginFacebook() {
    // A false return means that no token will follow, so the failure is reported here. That
    // releases the login buttons and abandons a deletion that was waiting for this sign-in. After
    // a true return the outcome arrives later with the token.
    if (!GameUtil::loginFacebook()) GameUtil::loginFailed();
}

void ShellHost::loginGoogle() {
    if (!GameUtil::loginGoogle()) GameUtil::loginFailed();
}

void ShellHost::loginApple() {
    GameUtil::loginApple();
    GameUtil::loginFailed(); // No token ever follows on this platform.
}

void ShellHost::openStorePage() {
    GameUtil::openWebPage(WebPage::Store);
}

void ShellHost::exitGame() {
    AndroidUtil::callVoidFunc("exitGame");
}

void ShellHost::showInterstitialAds() {
    GameUtil::showInterstitialAds();
}

void ShellHost::showBannerView() {
    GameUtil::showBannerView();
}

Scene* ShellHost::createTitleTempScene() {
    return create<TitleTempScene>();
}

Node* ShellHost::makeVisitorFigure(int npcId, float scale) {
    auto* visitor = create<Customer>();
    visitor->setCustomer(npcId, scale);
    return visitor;
}
