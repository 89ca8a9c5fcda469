/*
 * Runs the work that scenes share: each frame it moves the sign-in one step on, and each second it
 * advances the clock and the cooldowns. The sign-in state lives in GameData and not in the scene,
 * so it carries over when scenes change. Banner, notice and scene changes are posted to the
 * director and run later, while the progress overlay goes through a tagged action. The scene also
 * registers itself with the database as the receiver of replayed events.
 */
#include "framework/CommonScene.h"

#include "framework/Dialogs.h"
#include "framework/FrameworkHost.h"
#include "platform/backend/App.h"
#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "text/common.h"

#include <algorithm>

namespace {

constexpr int kProgressTag = 1010; // of the overlay, and of the action that is about to add it
constexpr int kProgressZ = 1000;
constexpr int kAboveScreensZ = 100;

Node* makeProgressOverlay() {
    auto* overlay = create<CommonLayer>();
    overlay->setSwallowTouches(true);
    ui::addLabel(ui::addShade(overlay, 100), "Connecting...", ui::white(22), ui::screenCenter());
    return overlay;
}

// Ends a failed attempt for good. The caller then returns Finished, which stops the polling;
// otherwise the same error would be shown again on every frame.
void reportSignInFailure(const backend::Future<void>& attempt) {
    logError("ERROR: %d: %s", attempt.error(), attempt.error_message());
    messageBox(attempt.error_message(), "ERROR");
    GameUtil::destroyProgress();
    GameData::getInstance()->loginInProgress = false;
}

} // namespace

CommonScene* CommonScene::running() {
    // Gives null for a running scene of another type as well.
    return dynamic_cast<CommonScene*>(Director::getInstance()->getRunningScene());
}

void CommonScene::applyGameSpeed() {
    constexpr float kCheatSpeed = 4;
    Director::getInstance()->setTimeScale(GameData::getInstance()->speedUpCheat == 1 ? kCheatSpeed : 1);
}

bool CommonScene::init() {
    applyGameSpeed();
    scheduleUpdate();
    schedule("updateSec", 1, [this](float dt) { updateSec(dt); });
    UserDatabase::getInstance()->delegate = this;
    return true;
}

CommonScene::~CommonScene() {
    UserDatabase* database = UserDatabase::getInstance();
    // A newer scene may have registered before this one is destroyed, and clearing the pointer
    // regardless would cut it off from its events.
    if (database->delegate == this) database->delegate = nullptr;
}

void CommonScene::update(float) {
    // A reference, so the result of the step is written back to GameData. States other than these
    // two are left alone.
    LoginState& state = GameData::getInstance()->loginState;
    if (state == LoginState::Pending)
        state = updateLogin();
    else if (state == LoginState::Finished)
        state = updateRun();
}

LoginState CommonScene::updateLogin() {
    UserDatabase* database = UserDatabase::getInstance();
    // Without an auth object there is nothing to wait for on screen, so the overlay goes, but the
    // polling carries on.
    if (!database->auth) {
        GameUtil::destroyProgress();
        return LoginState::Pending;
    }
    // Reads the outcome of the latest attempt and starts none itself, so it can be asked on every
    // frame.
    const backend::Future<void> attempt = database->socialLogin
                                              ? database->auth->SignInWithCredentialLastResult()
                                              : database->auth->SignInAnonymouslyLastResult();
    if (attempt.status() != backend::kFutureStatusComplete) return LoginState::Pending;
    if (attempt.error() != backend::kAuthErrorNone) {
        reportSignInFailure(attempt);
        return LoginState::Finished;
    }
    // An attempt may complete before the user is available. Waiting another frame ensures that the
    // listener starts only once there is a user.
    if (!database->getCurrentUser()) return LoginState::Pending;
    database->initFirebaseListner();
    return LoginState::Finished;
}

void CommonScene::updateSec(float dt) {
    const std::lock_guard lock(GameData::stateLock);
    GameData* game = GameData::getInstance();
    // Waits stop at zero: with 0.4 left and a step of 1, the result is 0 and not -0.6.
    for (gmNpcData& npc : game->npcs)
        if (npc.active) npc.cooltime = std::max(npc.cooltime - dt, 0.0f);
    // The clock counts milliseconds and uses the time that really passed, so a late tick of 1.5
    // seconds adds 1500.
    game->serverTime += static_cast<int64_t>(dt * 1000);
}

void CommonScene::replayNextEvent() {
    // Takes at most one event per call; the rest stay queued for later frames.
    if (const auto event = GameData::getInstance()->takeEvent()) networkCallback(*event);
}

void CommonScene::replayUserDataComplete() {
    constexpr dataEventCode event = dataEventCode::UserDataComplete;
    if (GameData::getInstance()->takeEvent(event)) userDataComplete(event);
}

void CommonScene::addProgress() {
    // Both checks are needed: during the short delay only the action carries the tag, and
    // afterwards only the overlay does.
    if (hasAction(kProgressTag) || getChildByTag(kProgressTag)) return;
    runAction(act::sequence(act::delay(0.01f),
                            act::call([this] { addChild(makeProgressOverlay(), kProgressZ, kProgressTag); })),
              kProgressTag);
}

void CommonScene::destroyProgress() {
    // Stopping the action covers a request whose overlay is not there yet; without it, the overlay
    // would appear after this call and stay.
    stopActionByTag(kProgressTag);
    removeChildByTag(kProgressTag);
}

void CommonScene::showBanner() {
    FrameworkHost::get().showBannerView();
    addBannerBackLayer();
}

void CommonScene::addBannerBackLayer() {
    if (GameData::getInstance()->getBannerRemoveFlag()) return;
    Director::getInstance()->post(this, [this] {
        // Tested when the posted call runs, not when it is posted, so two requests in one tick
        // still give one strip. A strip that was taken off the scene but is still alive does not
        // count.
        if (bannerBackLayer && bannerBackLayer->getParent()) return;
        const Size strip{winSize().width, GameData::getInstance()->bannerHeight};
        bannerBackLayer = ui::add(this, create<LayerColor>(Color::Black.withAlpha(128), strip),
                                  ui::at(0, winSize().height - strip.height).z(kAboveScreensZ));
    });
}

void CommonScene::removeBannerBackLayer() {
    Director::getInstance()->post(this, [this] {
        if (bannerBackLayer) bannerBackLayer->removeFromParent();
    });
}

void CommonScene::replaceTitleTempScene() {
    Director* director = Director::getInstance();
    // Captures only the director, so the call uses nothing of this scene.
    director->post([director] { director->replaceScene(FrameworkHost::get().createTitleTempScene()); });
}

void CommonScene::addFirebaseFailPopup(int availability) {
    const bool outdated = availability == backend::kAvailabilityUnavailableUpdateRequired;
    Director::getInstance()->post(this, [this, outdated] {
        ui::showNotice({this, nullptr, kAboveScreensZ},
                       outdated ? Text::PlayServicesOutdated : Text::PlayServicesMissing,
                       ConfirmPopupType::FatalError);
    });
}

namespace GameUtil {

void addProgress() {
    if (CommonScene* scene = CommonScene::running()) scene->addProgress();
}

void destroyProgress() {
    if (CommonScene* scene = CommonScene::running()) scene->destroyProgress();
}

} // namespace GameUtil
