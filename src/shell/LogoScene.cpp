/*
 * Starts the game's state and online services behind a logo, then moves on to the title.
 * LogoScene::init() loads the data, adds the layer and goes online, while the layer counts the
 * time and decides when to leave. Two things must come together for a signed-in player: the
 * minimum time and the records, in either order. A signed-out player waits for the time alone.
 */
#include "shell/LogoScene.h"

#include "framework/SoundManager.h"
#include "platform/backend/App.h"
#include "shell/Analytics.h"
#include "shell/Device.h"
#include "shell/Scenes.h"
#include "shell/Script.h"
#include "shell/VideoAds.h"
#include "state/GameData.h"
#include "state/SaveData.h"
#include "state/SettingKeys.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

namespace {
constexpr float kMinimumSeconds = 2;
// Delay and fade add up to the two seconds of kMinimumSeconds, so the logo is gone when the title
// may come.
constexpr float kLogoSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kScreenPerLogo = 1.5f; // the logo spans two thirds of the screen's width
} // namespace

bool LogoLayer::init() {
    if (!CommonLayer::init()) return false;
    addChild(create<LayerColor>(Color::White));
    logo = ui::addSprite(this, "pelmor_logo.png", ui::screenCenter());
    // On a screen 720 wide, a logo 240 wide is scaled by 2 to 480.
    logo->setScale(winSize().width / kScreenPerLogo / logo->getWidth());
    logo->runAction(act::sequence(act::delay(kLogoSeconds), act::fadeOut(kFadeSeconds)));
    scheduleUpdate();
    return true;
}

void LogoLayer::update(float dt) {
    elapsed += dt;
    if (elapsed <= kMinimumSeconds) return;
    // Without a network there is no second try: the player has to start the game again.
    if (!std::exchange(networkChecked, true) && GameUtil::checkNetworkStateAddMessage())
        return unscheduleUpdate();
    // In the state SettingUp only recordsReady can lead on, so a layer whose scene stopped early
    // in init() stays put.
    if (state == State::SignedOut || recordsReady) replaceTitle();
}

void LogoLayer::userDataComplete() {
    // Too early for the title: the flag is kept, and update() acts on it once the time is up.
    if (elapsed <= kMinimumSeconds) {
        recordsReady = true;
        return;
    }
    // Goes through an action because update() may already be unscheduled after a failed network
    // check.
    runAction(act::call([this] { replaceTitle(); }));
}

bool LogoLayer::onBackKey() {
    GameUtil::showExitAlert();
    return true;
}

void LogoLayer::replaceTitle() {
    // Keeps update() from asking for the title again on the next tick.
    unscheduleUpdate();
    GameUtil::replaceTitleScene();
}

bool LogoScene::init() {
    if (!CommonScene::init()) return false;
    const Settings* settings = Settings::getInstance();
    // Sent only while the terms have not been agreed to, so later starts do not count.
    if (settings->getInt(SettingKey::TermsAgreed) == 0)
        GameUtil::sendTrackAnalyticsEvent(FunnelEvent::LogoStart);
    SoundManager::getInstance()->stopBackgroundMusic();

    const bool dataIsSound = GameData::getInstance()->init();
    applyScriptOfLanguage();
    UserInventory::getInstance()->init();
    // The layer has to exist before goOnline(), which sets its state.
    layer = ui::add(this, create<LogoLayer>());
    if (!dataIsSound) return true; // The player has been told, and the game goes no further.

    goOnline();
    GameUtil::initAdmobAds();
    GameUtil::screenOnOff(settings->getInt(SettingKey::KeepScreenOn));
    SaveData::getInstance()->loadGameData();
    return true;
}

void LogoScene::goOnline() {
    UserDatabase* database = UserDatabase::getInstance();
    const bool signedOut = database->initFirebase();
    // This choice decides what the layer waits for; the login state in GameData is set to match,
    // Pending for a signed-out player.
    layer->setLogoLayerState(signedOut ? LogoLayer::State::SignedOut : LogoLayer::State::AwaitingRecords);
    GameData::getInstance()->loginState = signedOut ? LoginState::Pending : LoginState::Finished;
    if (database->authInitResult == backend::kInitResultFailedMissingDependency)
        addFirebaseFailPopup(backend::CheckAvailability());
}

void LogoScene::update(float dt) {
    CommonScene::update(dt);
    replayUserDataComplete();
}

void LogoScene::userDataComplete(dataEventCode) {
    layer->userDataComplete();
}
