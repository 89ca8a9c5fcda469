/*
 * Runs the truck page of ManagePopup, with the player's facts, the truck upgrade and the list of
 * skins. buildTruckPage makes the lasting parts and keeps the ones that change in members, and
 * fillTruckPage brings those up to date from GameData. An upgrade goes from askToUpgradeTruck,
 * which only asks, to upgradeTruck, which lets truckRules check and pay before the page is
 * redrawn. Choosing a skin stores it and closes the window.
 */
#include "framework/Dialogs.h"
#include "framework/Figures.h"
#include "framework/Formatting.h"
#include "framework/SoundManager.h"
#include "kitchen/KitchenWidgets.h"
#include "kitchen/ManagePopup.h"
#include "kitchen/ManageRules.h"
#include "restaurant/RestaurantCodes.h"
#include "restaurant/Villages.h"
#include "state/GameData.h"
#include "state/SaveData.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "text/common.h"
#include "text/kitchen.h"

namespace {

using namespace languageType;

// setTruckSkinScroll uses this both for the height of the content and for the place of each row,
// so the two agree.
constexpr float kSkinRowHeight = 120;
/// By TruckSkin.
constexpr int kSkinTexts[] = {Text::PlainTruckInfo, Text::PumpkinTruckInfo, Text::SantaTruckInfo,
                              Text::CherryTruckInfo, Text::SummerTruckInfo};

// Read afresh at each call, so a redraw straight after an upgrade already sees the new level.
int truckLevel() {
    return GameData::getInstance()->getUserInt(UserDataKey::TruckLevel);
}

int equippedSkin() {
    return GameData::getInstance()->getUserInt(UserDataKey::TruckSkin);
}

// The format must hold one %d, which takes the number that truckLook gives for this skin at the
// truck's present level. A skin's pictures can thus change with an upgrade.
std::string truckPicture(const char* format, int skin) {
    return formatText(format, truckLook(skin, truckLevel()));
}

} // namespace

void ManagePopup::buildTruckPage(Node* sheet) {
    const float middle = sheet->getWidth() / 2;
    Sprite* frame = addHeader(sheet, "frame_foodup_outside.png");
    ui::addSprite(frame, "bg_truck.png", ui::at(18, 18).anchor(Anchor::BottomLeft));
    addTruckFacts(ui::addSprite(frame, "box_truck_info_bg.png", ui::at(214, 18).anchor(Anchor::BottomLeft)));

    // The menu lies on the sheet and not in the contents, so its buttons are made once and
    // fillTruckPage only switches the upgrade button on or off.
    Menu* menu = ui::addMenu(sheet, 1);
    menu->setTag(TagPageMenu);
    kitchenUi::addWideCaption(ui::addButton(menu, "button_truck_name_modified.png",
                                            ui::at(540, 738).tag(TagRename), menuCallback()),
                              Text::Change,
                              ui::caption(ui::sizeIn(20, {{English, 18}, {German, 18}, {Spanish, 18}})));
    ui::addButton(menu, "icon_info_gacha.png", ui::at(196, 550).tag(TagTruckInfo), menuCallback());

    ui::addSprite(sheet, "box_cooklist.png", ui::at(middle, 10).anchor(Anchor::Bottom));
    skinList = addList(sheet, {15, 15, 576, 470});
    skinList->setTag(TagList);
    // Kept in a member because setTruckUpgradePanel empties and refills it at each redraw.
    truckUpgradeBox =
        ui::addSprite(sheet, "txtbox_truck_info.png", ui::at(middle + 44, 570).tag(TagTruckUpgradeInfo));
    truckButton = ui::addButton(menu, {"button_truck_upgrade.png", "", "button_truck_upgrade_off.png"},
                                ui::at(524, 570).tag(TagUpgradeTruck), menuCallback());
    ui::addCaption(truckButton, Text::Upgrade, ui::caption(ui::sizeIn(22, {{English, 20}, {German, 17}})));
}

// Called from buildTruckPage alone, so the level and the gauge show the state at that time. The
// name stays within reach through nameLabel.
void ManagePopup::addTruckFacts(Node* box) {
    const GameData* data = GameData::getInstance();
    constexpr std::pair<int, float> kRows[] = {
        {Text::TruckNameCaption, 215}, {Text::Level, 165}, {Text::Kitchen, 115}};
    const float size = ui::sizeIn(22, {{German, 18}, {Spanish, 18}});
    for (const auto& [caption, y] : kRows)
        kitchenUi::addWideCaption(ui::addSprite(box, "txtbox_truck_title.png", {54, y}), caption,
                                  ui::brown(size));
    for (float y : {190, 140})
        ui::addSprite(box, "frame_truck_info.png", {box->getWidth() / 2, y});

    nameLabel = ui::addCaption(ui::addSprite(box, "txtbox_truck_name.png", {192, 215}), data->getNickname(),
                               ui::white(size));
    const int level = data->getUserInt(UserDataKey::Level);
    // Level 3 runs from 400 to 900 experience, so 650 gives a gauge at 50.
    const int percent = truckRules::levelPercent(level, data->getUserDataInt(UserDataKey::Exp));
    Node* bar = ui::addGauge(box, "gauge_truck_level_bg.png", "gauge_truck_level.png",
                             static_cast<float>(percent), ui::at(102, 165).anchor(Anchor::Left));
    bar->setTag(TagLevelGauge);
    // The level text goes on the bar's parent and not on the bar itself, which is the node that
    // carries the tag.
    ui::addCaption(bar->getParent(), formatText("Lv.%d", level), ui::onPicture(20, Colors::White));
    ui::addSprite(box, "txtbox_truck_cooker_slot.png", {230, 115});
}

void ManagePopup::fillTruckPage(Node* contents) {
    ui::addSprite(contents, truckPicture("img_truck_0%d.png", equippedSkin()),
                  ui::at(122, 524).anchor(Anchor::Bottom));
    // Chef places are twice the level plus one, so a truck goes from 2 at level 0 to 8 at level 3.
    ui::addLabel(contents, tr(Text::RoomForChefs, truckRules::chefSlots(truckLevel())), ui::white(20),
                 {448, 638});
    // This looks at the level alone. Whether the player has the gold is settled later, in
    // truckRules::upgradeTruck.
    truckButton->setEnabled(truckLevel() < truckRules::kMaxLevel);
    setTruckUpgradePanel(truckUpgradeBox);
    setTruckSkinScroll();
}

void ManagePopup::setTruckUpgradePanel(Node* box) {
    const auto [width, height] = box->getContentSize();
    const int level = truckLevel();
    // The box belongs to the sheet and survives a redraw, so without this the new labels would lie
    // on top of the old ones.
    box->removeAllChildren();
    // At the top level there is no next price. The return also matters because upgradePrice would
    // answer with the last price again, not with an error.
    if (level >= truckRules::kMaxLevel) {
        ui::addLabel(box, Text::TruckFullyUpgraded, ui::light(20).boxed(width - 20, 100), ui::centerOf(box));
        return;
    }
    ui::addLabel(box, Text::TruckUpgradeHint, ui::light(ui::sizeIn(16, {{Spanish, 14}})).boxed(300, 40),
                 ui::at(width / 2, 30).anchor(Anchor::Bottom));
    // The text looks one level ahead. At level 1 it promises 6 chef places, beside a price of
    // 50,000 gold.
    ui::addLabel(box, tr(Text::ChefsAfterUpgrade, truckRules::chefSlots(level + 1)),
                 ui::white(ui::sizeIn(20, {{English, 18}, {Spanish, 18}, {Japanese, 15}, {German, 13}}))
                     .boxed(140, 200),
                 {width / 2 + 50, 20});
    Label* price = ui::addLabel(box, GameUtil::long2comma(truckRules::upgradePrice(level)), ui::white(20),
                                ui::at(width / 2 - 20, 20).anchor(Anchor::Right));
    ui::addSprite(box, ui::moneyIcon(MoneyType::Gold),
                  ui::at(width / 2 - 20 - price->getWidth() - 2, 20).anchor(Anchor::Right).scale(0.5f));
}

void ManagePopup::setTruckSkinScroll() {
    const std::vector<int> skins = truckRules::ownedSkins();
    // ownedSkins begins with the plain skin whatever the player has bought, so the list has at
    // least one row. Three skins make it 360 high.
    Node* content = skinList->resetContent({skinList->getWidth(), kSkinRowHeight * skins.size()});
    // The half puts a row's centre in the middle of its band, at 60 for the first and 180 for the
    // second. The tag is the only way setTruckSkinPanel learns which skin it draws.
    for (int i = 0; i < std::ssize(skins); ++i)
        setTruckSkinPanel(ui::addSprite(
            content,
            skins[i] == equippedSkin() ? "listbox_truck_skinselect.png" : "listbox_truck_upgrade.png",
            ui::at(skinList->fromTop(288, kSkinRowHeight * (i + 0.5f))).tag(skins[i])));
}

void ManagePopup::setTruckSkinPanel(Node* row) {
    const int skin = row->getTag();
    const float y = row->getHeight() / 2;
    Menu* menu = ui::addMenu(row, 1);
    menu->setTag(TagSkinMenu);
    Sprite* frame = ui::addSprite(row, "icon_normal.png", {52, y});
    ui::addSprite(frame, truckPicture("icon_truck_0%d.png", skin), ui::centerOf(frame));
    // kSkinTexts is indexed by the skin itself, so a new TruckSkin value needs its text at the
    // same position.
    ui::addPlate(row, "txtbox_trucklist_info.png", kSkinTexts[skin], ui::brown(18).boxed(300, 60),
                 {row->getWidth() / 2 - 10, y});
    // All the buttons share one callback, so the skin travels in the tag as an offset from
    // TagFirstSkin.
    MenuItem* button = ui::addButton(menu, {"button_truck_skin_equip.png", "", "button_truck_skin.png"},
                                     ui::at(490, y).tag(TagFirstSkin + skin), menuCallback());
    ui::addCaption(button, skin == equippedSkin() ? Text::TruckInUse : Text::DriveTruck,
                   ui::caption(ui::sizeIn(22, {{German, 18}})).boxed(100, 100));
}

// Takes no gold itself. The price is that of the present level, the same one that
// truckRules::upgradeTruck charges after the answer.
void ManagePopup::askToUpgradeTruck() {
    kitchenUi::askToPay({this, kTruckUpgradeZ}, Text::TruckUpgradeQuestion, ui::brown(24),
                        {MoneyType::Gold, truckRules::upgradePrice(truckLevel())}, TruckUpgradeConfirmed);
}

void ManagePopup::showTruckInfo() {
    InfomationPopup* dialog = ui::openDialog({this, kDialogZ});
    ui::addLabel(dialog->mainPopup, Text::TruckExplained, ui::brown(22).boxed(430, 160), {252, 205});
    dialog->addButton(PopupCallbackCode::Closed, DialogButtonStyle::Confirm, Text::AllRight);
}

void ManagePopup::upgradeTruck() {
    // A truck at its top level or a lack of gold ends here, with no redraw, sound or report.
    if (!truckRules::upgradeTruck()) return;
    setContents(Tab::Truck);
    // The contents are asked for after the redraw, so the burst lands on the node now in use.
    ui::addBurst(page(Tab::Truck).contents, "eff_ui_build_card", "animation2", {122, 640});
    playSound(Sound::Hammer);
    report(GameLayerPopupCode::TruckUpgraded);
}

void ManagePopup::equipSkin(int skin) {
    // The report carries no skin, unlike that of wearDress, so the choice has to be stored before
    // it goes out.
    GameData::getInstance()->storeUserDataInt(UserDataKey::TruckSkin, skin);
    reportAndClose(GameLayerPopupCode::ManageClosedWithSkin);
}

// Saves only when the experience held here is larger than the online one. Equal values cost no
// write, and a larger online value is left alone.
void ManagePopup::saveExpIfAhead() {
    const SaveData* backup = SaveData::getInstance();
    if (backup->getOnlineExp() < backup->getExp())
        UserDatabase::getInstance()->saveUserData(UserDataKey::Exp);
}
