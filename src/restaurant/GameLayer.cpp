/*
 * Builds the restaurant screen and keeps the state its parts share: which panel is open, whether
 * touch is on, and how high the street rests. The street's layers hang on world, while the panels
 * are children of the screen itself. The order in init matters, since the panels must exist before
 * one is opened and the menus before touch is switched. Popups and reveals switch off the touch of
 * screen and panel together, which also halts the event check.
 */
#include "restaurant/GameLayer.h"

#include "framework/Dialogs.h"
#include "framework/SoundManager.h"
#include "goals/QuestBanner.h"
#include "heroes/GameBottom_Hero.h"
#include "heroes/GameBottom_Inven.h"
#include "kitchen/GameBottom_Chef.h"
#include "restaurant/StreetLayout.h"
#include "restaurant/StreetRules.h"
#include "shell/PelmorGamePopup.h"
#include "shop/GameBottom_Shop.h"
#include "state/GameData.h"
#include "state/SaveData.h"

namespace {

constexpr Color kEarth{76, 58, 36};
constexpr float kLiftSeconds = 0.2f;
constexpr float kFullScreenArrowY = 130;
constexpr const char* kEventCheck = "eventCheck";

float arrowY() {
    return winSize().height / 2 - 50;
}

} // namespace

bool GameLayer::init() {
    if (!CommonLayer::init()) return false;
    auto* data = GameData::getInstance();
    truckSkin = data->getUserInt(UserDataKey::TruckSkin);
    SaveData::getInstance()->setExp(data->getUserInt(UserDataKey::Exp));
    addStreet();
    if (!addBottomPanels()) return false;
    setTopUI();
    setBottomMenu();
    setBackgroundWithEvent();
    if (data->getTutoStep() != TutorialStep::DriveIn) drawCart();
    // The kitchen is already the open panel, so it is hidden and shown again in one go, and
    // showLayer has the last word. The arrow does not exist yet and is skipped.
    setBotStat(BottomPanel::Kitchen);
    scheduleUpdate();
    if (data->getTutoStep() >= TutorialStep::Finished) {
        openForBusiness();
        showScreenArrow();
        playSound(Sound::Bell);
    }
    if (gmTimerData* balloon = data->getTimerData(TimerId::Balloon))
        balloon->targetSec = resumedBalloonDueTime(balloon->targetSec, data->serverTime);
    // Both outlast the scene, as when the player comes back from the contest.
    if (data->feverActive) startFeverCallback();
    // Not a fresh rain: the time already spent is kept. The fever likewise gets back only its
    // banner, through the callback.
    if (data->cropRainActive) startCropRain(false);
    setTouchEnabled(true);
    checkCollectionBookWithHero();
    checkDalgona();
    return true;
}

void GameLayer::addStreet() {
    addChild(create<LayerColor>(kEarth), -1);
    restingWorldY = kWorldYWithoutQuest;
    world = ui::add(this, create<Layer>());
    world->setContentSize({kStreetWidth, winSize().height});
    street = ui::add(world, create<Layer>(), ui::at(0, streetY()).z(StreetZ::Street));
    rainLayer = ui::add(street, create<Layer>(), ui::at(0, 0).z(StreetZ::Weather));
    menuStands = ui::add(world, create<Layer>(), ui::at(0, 0).z(StreetZ::Kerb));
}

bool GameLayer::addBottomPanels() {
    // The order must match the BottomPanel indices, because kitchen() and heroPanel() cast by
    // index without a check.
    panels = {create<GameBottom_Chef>(), create<GameBottom_Inven>(), create<GameBottom_Hero>(),
              create<GameBottom_Shop>()};
    for (GameBottomLayer* panel : panels) {
        if (!panel) return false;
        panel->setBaseLayer(panel == panels[BottomPanel::Kitchen]);
        panel->delegate = this;
        addChild(panel, ScreenZ::Panel);
    }
    return true;
}

void GameLayer::openForBusiness() {
    schedule("visitors", 1, [this](float dt) { checkNpcSchedule(dt); });
    schedule("largeOrders", 1, [this](float dt) { checkLargeOrderSchedule(dt); });
    showQuestBanner();
}

void GameLayer::onEnter() {
    CommonLayer::onEnter();
    setMoneyLabel();
    auto* data = GameData::getInstance();
    // The exchange stands last, so the offer is marked as shown only when the other two conditions
    // hold. Entering the screen again then does not repeat it.
    if (data->getTutoStep() >= TutorialStep::Finished && !data->getDataFlag(DataFlag::CrossPromoGems) &&
        !std::exchange(data->crossPromoShown, true))
        ui::open<PelmorGamePopup>(this, this, ScreenZ::TopPopup);
}

void GameLayer::update(float dt) {
    doFollowAction();
    updateBackground(dt);
    if (GameData::getInstance()->cropRainActive) updateCropRain(dt);
}

void GameLayer::setTouchEnabled(bool on) {
    on = on && isVisible();
    CommonLayer::setTouchEnabled(on);
    for (Menu* menu : {topMenu, bottomMenu})
        if (menu) menu->setEnabled(on);
    if (auto* banner = getChildByTag<QuestBanner>(RestaurantTag::QuestBanner)) banner->setTouchEnabled(on);
    // The check runs only with touch on, so an event cannot end or begin under an open popup.
    if (on)
        schedule(kEventCheck, 1, [this](float dt) { checkEventSchedule(dt); });
    else
        unschedule(kEventCheck);
}

void GameLayer::setTouchEnabledKeepingTabs(bool on) {
    setTouchEnabled(on);
    // Must follow the call above, which switches the bottom menu along with the rest.
    if (bottomMenu) bottomMenu->setEnabled(true);
}

void GameLayer::setTouchBottomEnabled(bool on) {
    panels[bottomState]->setTouchEnabled(on && isVisible());
}

void GameLayer::setAllTouch(bool on) {
    setTouchEnabled(on);
    setTouchBottomEnabled(on);
}

GameBottom_Chef* GameLayer::kitchen() const {
    return static_cast<GameBottom_Chef*>(panels[BottomPanel::Kitchen]);
}

GameBottom_Hero* GameLayer::heroPanel() const {
    return static_cast<GameBottom_Hero*>(panels[BottomPanel::Heroes]);
}

void GameLayer::setBotStat(int index) {
    // The old panel goes first, while bottomState still points to it.
    panels[bottomState]->hideLayer();
    bottomState = index;
    panels[index]->showLayer();
    if (!screenArrow) return;
    screenArrow->setVisible(index == BottomPanel::Kitchen);
    // The full-screen view belongs to the kitchen tab, and leaving it makes the panels visible
    // again.
    if (index != BottomPanel::Kitchen) setShowTopScreen(false);
}

void GameLayer::showScreenArrow() {
    screenArrow = ui::addSprite(this, "arrow_mainframe_01.png",
                                ui::at(winSize().width - 40, arrowY()).z(ScreenZ::Panel));
}

void GameLayer::setShowTopScreen(bool shown) {
    // Without the arrow the flag stays untouched; with it, asking for the present view changes
    // nothing.
    if (!screenArrow || std::exchange(fullScreen, shown) == shown) return;
    // On a screen 1136 high the world goes to -368 and the banner to -398.
    const float loweredY = 200 - winSize().height / 2;
    // A lift still running would overwrite the height set below.
    world->stopAllActions();
    world->setPositionY(shown ? loweredY : restingWorldY);
    if (Node* banner = getChildByTag(RestaurantTag::QuestBanner))
        banner->setPositionY(shown ? loweredY - 30 : 0);
    screenArrow->setTexture(shown ? "arrow_mainframe_02.png" : "arrow_mainframe_01.png");
    screenArrow->setPositionY(shown ? kFullScreenArrowY : arrowY());
    for (GameBottomLayer* panel : panels)
        panel->setVisible(!shown);
}

void GameLayer::showQuestBanner() {
    // Once the last quest is behind the player, the street keeps its lower resting height.
    if (GameData::getInstance()->getQuestStep() > ObjectId::LastQuest) return;
    liftWorld(kWorldYWithQuest);
    auto* banner = create<QuestBanner>();
    banner->delegate = this;
    addChild(banner, ScreenZ::QuestBanner, RestaurantTag::QuestBanner);
}

void GameLayer::hideQuestBanner() {
    liftWorld(kWorldYWithoutQuest);
}

void GameLayer::liftWorld(float y) {
    // Remembered even in the full-screen view, which returns to this height when it closes.
    restingWorldY = y;
    if (fullScreen) return;
    // Blends from the height at the start: from 10 to 110, half the progress gives 60.
    world->runAction(act::tween(kLiftSeconds, [this, from = world->getPositionY(), y](float progress) {
        world->setPositionY(from + (y - from) * progress);
    }));
}

void GameLayer::reveal(const std::vector<int>& objectIds, int z) {
    // Nothing here switches touch on again; that is left to the result that comes back.
    setAllTouch(false);
    ui::reveal({this, z}, objectIds);
    playSound(Sound::SomethingNew);
}

void GameLayer::returnToforeground() {
    runAction(act::call([this] { returnToforegroundCallback(); }));
}

void GameLayer::returnToforegroundCallback() {
    kitchen()->loadData();
}
