/*
 * Holds the player on a notice until a tap fetches the records again, then swaps in the play
 * scene. The scene's init detaches the database listener and suspends echoes before it creates the
 * layer. A permitted tap calls reloadPlayer, the scene passes the answer on to the layer, and the
 * layer's update polls the reads that are still pending until none is left.
 */
#include "shell/TitleTempScene.h"

#include "framework/Dialogs.h"
#include "framework/SoundManager.h"
#include "shell/Scenes.h"
#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "text/common.h"
#include "text/shell.h"

#include <optional>

namespace {

constexpr float kHintY = 240;
constexpr int kCheatMenuZ = 1;
constexpr float kReadingSeconds = 2;
constexpr int kCauseZ = 100;
constexpr int kReadyState = 2; // the only state in which a tap registers the sign-in

struct Cause {
    int text;
    std::optional<int> title;
};

// The reset notice is used up by being read: exchange returns it and clears it, so a later call
// falls through to the other-device text. A ban is tested first and leaves that notice untouched.
Cause takeCause() {
    if (UserDatabase::getInstance()->banned) return {Text::AccountBanned, std::nullopt};
    if (std::exchange(GameData::getInstance()->resetNotice, false))
        return {Text::ProgressReset, Text::ProgressResetTitle};
    return {Text::OtherDevice, Text::OtherDeviceTitle};
}

} // namespace

bool TitleTempLayer::init() {
    if (!TitleStage::init()) return false;
    drawBack({.skyMoves = true});
    drawFront(kHintY, kCheatMenuZ);
    setTitleTempLayerState(kReadyState);
    setTouchEnabled(false);
    addUpdatePopupIfDue();
    addOtherDeviceExitPopup();
    scheduleUpdate();
    return true;
}

void TitleTempLayer::setTitleTempLayerState(int state) {
    layerState = state;
}

void TitleTempLayer::addOtherDeviceExitPopup() {
    const Cause cause = takeCause();
    causePopup = ui::showNotice({this, kCauseZ}, cause.text, ConfirmPopupType::ReentryCause);
    if (cause.title) causePopup->addPopupTitle(*cause.title);
    causePopup->setTouchEnabled(false);
}

void TitleTempLayer::allowTaps() {
    // Runs once, because update calls it only while the start hint is hidden and the next line
    // shows the hint.
    tapsBlocked = false;
    startHint->setVisible(true);
    setTouchEnabled(true);
    if (causePopup) causePopup->setTouchEnabled(true);
}

void TitleTempLayer::popupCallback(int code, int) {
    if (code != PopupCallbackCode::Closed && code != PopupCallbackCode::Ok) return;
    if (code == PopupCallbackCode::Closed) playSound(Sound::PopupClose);
    // An update question closed within the first two seconds must not switch touch on early. Until
    // the hint shows, that is left to allowTaps.
    if (startHint->isVisible()) setTouchEnabled(true);
}

void TitleTempLayer::onTouchEnded(const Touch&) {
    if (tapsBlocked) return;
    if (UserDatabase::getInstance()->banned) {
        // This notice is never switched on: a banned player stays here.
        tapsBlocked = true;
        return addOtherDeviceExitPopup();
    }
    if (!mayConnect() || layerState != kReadyState) return;
    // Set before the reload is asked for, so that even an immediate answer finds the request
    // marked.
    reLoginRequested = true;
    GameData::getInstance()->echoSuspended = false;
    UserDatabase::getInstance()->reloadPlayer();
    setTouchEnabled(false);
}

void TitleTempLayer::userDataComplete() {
    // Each tap's request accepts one answer. An announcement that no tap asked for, or a second
    // one, ends here.
    if (!std::exchange(reLoginRequested, false)) return;
    GameData::getInstance()->setAchievementValueTemp();
    // The game follows on the next tick at the earliest, once the shared records are in as well.
    runAction(act::call([this] { recordsBack = true; }));
}

void TitleTempLayer::update(float dt) {
    if (!startHint->isVisible()) {
        elapsed += dt;
        if (elapsed > kReadingSeconds) allowTaps();
    }
    if (!recordsBack) return;
    UserDatabase::getInstance()->pollPendingReads();
    // An empty list right after the poll starts the game in the same tick; otherwise the next tick
    // polls again.
    if (GameData::getInstance()->pendingReads.empty()) replaceGame();
}

void TitleTempLayer::replaceGame() {
    // Stops the ticks first, so that no later one can replace the scene a second time.
    unscheduleUpdate();
    Director::getInstance()->replaceScene(GameUtil::createPlayScene());
    landscape->driveOff();
}

bool TitleTempScene::init() {
    GameData* data = GameData::getInstance();
    data->loginRendezvous = 0;
    SoundManager::getInstance()->stopBackgroundMusic();
    UserDatabase::getInstance()->removeListener();
    data->echoSuspended = true;
    if (!CommonScene::init()) return false;
    layer = ui::add(this, create<TitleTempLayer>());
    return true;
}

void TitleTempScene::update(float dt) {
    CommonScene::update(dt);
    replayUserDataComplete();
}

void TitleTempScene::userDataComplete(dataEventCode) {
    layer->userDataComplete();
}
