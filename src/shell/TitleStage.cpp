/*
 * Draws the shared title picture and decides whether the app's version lets the player go on. A
 * derived layer calls drawBack and then drawFront, which creates the hidden start hint that the
 * layer shows later. Both update questions compare the app's version with thresholds in GameData,
 * and mayConnect repeats the forced one each time a connection is wanted.
 */
#include "shell/TitleStage.h"

#include "devtools/CheatPopup.h"
#include "framework/Dialogs.h"
#include "framework/Icons.h"
#include "platform/engine/Config.h"
#include "shell/Device.h"
#include "state/GameData.h"
#include "text/common.h"
#include "text/shell.h"

namespace {

constexpr int kCheatTag = 1005;
constexpr float kVersionInset = 16;
constexpr float kCheatInset = 20;

// A threshold of 0 means none is set, so no version counts as older. With a threshold of 120,
// version 119 is older and 120 is not.
bool isOlderThan(int version) {
    return version != 0 && GameUtil::getAppVersionNum() < version;
}

} // namespace

bool TitleStage::onBackKey() {
    GameUtil::showExitAlert();
    return true;
}

void TitleStage::drawBack(Landscape::Look look) {
    landscape = ui::add(this, create<Landscape>(look));
}

void TitleStage::drawFront(float hintY, int cheatMenuZ) {
    const Size screen = winSize();
    ui::addSprite(this, GameUtil::getTitleSpriteName(), {screen.width / 2, screen.height * 3 / 4});

    startHint = ui::addPlate(this, "ui_title_txt_start.png", Text::TapToStart,
                             ui::onPicture(28, Colors::White).fit(260), {screen.width / 2, hintY});
    startHint->setVisible(false);

    ui::addLabel(this, GameUtil::getAppVersion(), ui::onPicture(18),
                 ui::at(screen.width - kVersionInset, kVersionInset).anchor(Anchor::BottomRight).z(kPopupZ));
    if (Config::get().getBool("developer")) addCheatButton(cheatMenuZ);
}

void TitleStage::addCheatButton(int menuZ) {
    const auto place =
        ui::at(kCheatInset, winSize().height - kCheatInset).anchor(Anchor::TopLeft).tag(kCheatTag);
    MenuItem* button = ui::addButton(ui::addMenu(this, menuZ), "button_make.png", place, [this](MenuItem*) {
        // Asked at each press, so the answer can change while the button stands there.
        if (holdsCheatButton()) return;
        // The title stays undimmed behind the panel.
        ui::add(this, create<CheatPopup>(), ui::Place().z(kPopupZ))->delegate = this;
        setTouchEnabled(false);
    });
    ui::addCaption(button, "치트", ui::brown(20));
}

void TitleStage::addGameForceUpPopup() {
    ui::showNotice({this, kPopupZ}, Text::UpdateRequired, ConfirmPopupType::ForcedUpdate);
}

void TitleStage::addGameUpPopup() {
    ui::showNotice({this, kPopupZ}, Text::UpdateAvailable, ConfirmPopupType::OptionalUpdate);
}

void TitleStage::addUpdatePopupIfDue() {
    const GameData* data = GameData::getInstance();
    // The forced question wins: when the app is below both thresholds, only that popup opens.
    if (isOlderThan(data->forcedUpdateVersion)) return addGameForceUpPopup();
    if (isOlderThan(data->optionalUpdateVersion)) addGameUpPopup();
}

bool TitleStage::mayConnect() {
    // The version comes first, so an outdated app gets the update popup and the network is not
    // even asked about.
    if (!isOlderThan(GameData::getInstance()->forcedUpdateVersion))
        return !GameUtil::checkNetworkStateAddMessage();
    addGameForceUpPopup();
    return false;
}
