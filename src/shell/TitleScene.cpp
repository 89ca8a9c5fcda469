/*
 * Runs the title screen, from choosing a sign-in to entering play. The scene sets the layer's
 * state from the login state and polls the database every tick; the layer shows either the sign-in
 * buttons or the hint to tap. Entering needs two things: the user's data, which brings the
 * TapToStart state, and the shared records, which set sharedRecordsReady. A player who has just
 * signed in here goes in without a tap, and others enter by touching the screen.
 */
#include "shell/TitleScene.h"

#include "framework/Dialogs.h"
#include "framework/SoundManager.h"
#include "platform/engine/Random.h"
#include "shell/Analytics.h"
#include "shell/Device.h"
#include "shell/Scenes.h"
#include "shell/SignIn.h"
#include "shell/TermsPopup.h"
#include "shell/VideoAds.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/StateUtil.h"
#include "state/UserDatabase.h"
#include "text/shell.h"

namespace {

struct SignInButton {
    const char* picture;
    int caption;
    float captionShift; ///< Makes room for the provider's emblem.
    const char* provider;
    // This type selects the overloads without a token. It returns whether the sign-in has started.
    bool (*start)();
};

/// From the top, tagged from TitleLayer::SignInFacebook on.
constexpr std::array kSignInButtons{
    SignInButton{"button_login_02.png", Text::SignInFacebook, 20, "facebook", GameUtil::loginFacebook},
    SignInButton{"button_login_01.png", Text::SignInGoogle, 20, "google", GameUtil::loginGoogle},
    SignInButton{"button_login_03.png", Text::SignInGuest, 0, "guest", GameUtil::loginGuest},
};

// Measured down from the middle of the screen.
constexpr float kFirstButtonDrop = 100;
constexpr float kButtonPitch = 110;
constexpr float kBandDrop = 392; // to its bottom edge
// The band spans from 392 to 29 below the middle, and the button centres at 100, 210 and 320 fall
// inside it.
constexpr float kBandHeight = 363;
constexpr int kBandOpacity = 128;

constexpr float kEmblemRoom = 70; // at a button's left end
constexpr float kHintY = 70;
constexpr int kCheatMenuZ = 2;
constexpr int64_t kPackageOfferMs = 7 * kDayMs;

void welcomeNewPlayer() {
    GameData* data = GameData::getInstance();
    data->startTimer(TimerId::PackageOffer, kPackageOfferMs);
    // Zero means never set. The server time is in milliseconds and is stored here in seconds.
    if (data->getUserDataInt(UserDataKey::LastOpen) == 0)
        data->setUserDataInt(UserDataKey::LastOpen, data->serverTime / kSecondMs);
}

} // namespace

bool TitleLayer::init() {
    if (!TitleStage::init()) return false;
    // Releases the sign-in lock, which an earlier attempt may have left on and which would make
    // the buttons ignore every press.
    GameData::getInstance()->loginInProgress = false;
    drawBack(Landscape::playersLook());
    addLoginMenu();
    drawFront(kHintY, kCheatMenuZ);
    // Needs the login menu to exist, because the override also switches that menu. Touches stay
    // off until a state turns them on.
    setTouchEnabled(false);
    addNoticeIfDue();
    addUpdatePopupIfDue();
    return true;
}

void TitleLayer::addLoginMenu() {
    band = ui::add(this, create<LayerColor>(Color::Black, Size{winSize().width, kBandHeight}),
                   {0, winSize().height / 2 - kBandDrop});
    band->setOpacity(kBandOpacity);
    loginMenu = ui::addMenu(this, 2);
    loginMenu->setVisible(false);
    for (int i = 0; i < std::ssize(kSignInButtons); ++i) {
        const SignInButton& look = kSignInButtons[i];
        // The tag encodes the index into the button table, and menuButtonClicked turns it back.
        const auto place =
            ui::screenCenter({0, -kFirstButtonDrop - kButtonPitch * i}).tag(SignInFacebook + i);
        MenuItem* button = ui::addButton(loginMenu, look.picture, place,
                                         [this](MenuItem* item) { menuButtonClicked(item); });
        // The widest caption, centred at its shift, that stays clear of the emblem. With a button
        // 400 wide and a shift of 20 the room is 400 + 2 * (20 - 70) = 300, so the text runs from
        // 70 to 370.
        const float room = button->getWidth() + 2 * (look.captionShift - kEmblemRoom);
        ui::addCaption(button, look.caption, ui::brown(20).fit(room), {look.captionShift, 0});
    }
}

void TitleLayer::addNoticeIfDue() {
    const GameData* data = GameData::getInstance();
    // The version is an exclusive upper limit, and 0 means no limit: with 12, version 11 shows the
    // notice and version 12 does not.
    const bool forThisVersion =
        data->noticeShowVersion == 0 || GameUtil::getAppVersionNum() < data->noticeShowVersion;
    if (forThisVersion && !data->noticeText.empty())
        ui::showNotice({this, kPopupZ}, data->noticeText, ConfirmPopupType::Notice);
}

void TitleLayer::setTouchEnabled(bool on) {
    TitleStage::setTouchEnabled(on);
    loginMenu->setEnabled(on);
}

void TitleLayer::setTitleLayerState(State newState) {
    state = newState;
    // The band shows in every state but this one, even when the menu on it is hidden.
    band->setVisible(state != State::TapToStart);
    loginMenu->setVisible(state == State::SignIn);
    startHint->setVisible(state == State::TapToStart);
    if (state == State::TapToStart) setTouchEnabled(true);
    if (state == State::SignIn) {
        // Only the menu and the keys are switched on, not the layer's own touches.
        loginMenu->setEnabled(true);
        setKeyListening(true);
    }
}

void TitleLayer::menuButtonClicked(MenuItem* item) {
    // A reference, so the assignments below change the shared flag itself.
    bool& inProgress = GameData::getInstance()->loginInProgress;
    if (inProgress) return;
    const SignInButton& button = kSignInButtons.at(item->getTag() - SignInFacebook);
    // Set before the start so that a second press is ignored. It stays set after a successful
    // start, and db2DataComplete uses it to recognise a sign-in made here.
    inProgress = true;
    GameUtil::sendTrackAnalyticsEvent(FunnelEvent::LoginButtonClick, button.provider);
    if (!button.start()) inProgress = false; // so that the buttons answer the next press
}

bool TitleLayer::holdsCheatButton() const {
    return GameData::getInstance()->loginInProgress;
}

void TitleLayer::addTermsPopup(int action) {
    // The action comes back as the value in popupCallback: either Start or the tag of a sign-in
    // button.
    ui::open<TermsPopup>(this, this, kPopupZ, action);
    setTouchEnabled(false);
}

void TitleLayer::popupCallback(int code, int value) {
    // Other codes must not switch the touches back on.
    if (code != PopupCallbackCode::Closed && code != PopupCallbackCode::Ok) return;
    setTouchEnabled(true);
    if (code == PopupCallbackCode::Closed) {
        playSound(Sound::PopupClose);
    } else if (value == Start) {
        tapToStart();
    } else if (auto* button = loginMenu->getChildByTag<MenuItem>(value)) {
        // Carries out the press that the terms had held up, as if the button had been pressed now.
        menuButtonClicked(button);
    }
}

void TitleLayer::userDataComplete() {
    GameData::getInstance()->setAchievementValueTemp();
    GameUtil::destroyProgress();
    setTitleLayerState(State::TapToStart);
}

void TitleLayer::db2DataComplete() {
    // Remembered even when entry is not possible yet, so that a later tap can succeed.
    sharedRecordsReady = true;
    if (GameData::getInstance()->loginInProgress) tapToStart();
}

void TitleLayer::onTouchEnded(const Touch&) {
    tapToStart();
}

void TitleLayer::tapToStart() {
    // Guards all ways in, by touch, after the terms or on arrival of the records. Outside
    // TapToStart nothing happens, and a tap before the shared records are ready is simply dropped.
    if (!mayConnect() || state != State::TapToStart) return;
    if (UserDatabase::getInstance()->banned)
        ui::showNotice({this, kPopupZ}, Text::AccountBanned, ConfirmPopupType::Banned);
    else if (sharedRecordsReady)
        enterGame();
}

void TitleLayer::enterGame() {
    // Keeps a second tap from starting another transition during the fade.
    setTouchEnabled(false);
    // Tutorial step 0 is also what makes createPlayScene choose the prologue, so the welcome and
    // the shorter fade go with that scene.
    const bool isNewPlayer = GameData::getInstance()->getTutoStep() == 0;
    if (isNewPlayer) welcomeNewPlayer();
    Director::getInstance()->fadeToScene(GameUtil::createPlayScene(), isNewPlayer ? 0.5f : 1.0f);
    UserDatabase::getInstance()->saveData(RecordKind::CurTime);
    landscape->driveOff();
}

bool TitleScene::init() {
    // The run's seed goes in too, so that a scripted run can be repeated.
    GameRandom::seed(runSeed() + static_cast<uint32_t>(GameUtil::getCurrentTimeSecond()));
    if (!CommonScene::init()) return false;
    layer = ui::add(this, create<TitleLayer>());
    // Any other sign-in state leaves the title as it was set up.
    switch (GameData::getInstance()->loginState) {
    case LoginState::Pending: layer->setTitleLayerState(TitleLayer::State::SignIn); break;
    case LoginState::Finished: layer->setTitleLayerState(TitleLayer::State::TapToStart); break;
    default: break;
    }
    // Requests a video ahead of time unless one can be shown already.
    if (!GameUtil::canShowAdmobVideoAds()) {
        GameUtil::loadAdmobVideo();
        logInfo("loadAdmobVideo titleScene");
    }
    return true;
}

void TitleScene::update(float dt) {
    CommonScene::update(dt);
    replayUserDataComplete();
    checkNetworkData();
}

void TitleScene::userDataComplete(dataEventCode) {
    layer->userDataComplete();
}

void TitleScene::checkNetworkData() {
    // Runs each tick. The layer is told only when the poll reports true and no reads remain
    // pending.
    if (UserDatabase::getInstance()->pollPendingReads() && GameData::getInstance()->pendingReads.empty())
        layer->db2DataComplete();
}
