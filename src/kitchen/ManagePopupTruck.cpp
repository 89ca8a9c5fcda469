#include "framework/Dialogs.h"
#include "framework/Figures.h"
#include "framework/SoundManager.h"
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

constexpr float kSkinRowHeight = 120;
/// By TruckSkin.
constexpr int kSkinTexts[] = {Text::PlainTruckInfo, Text::PumpkinTruckInfo, Text::SantaTruckInfo,
                              Text::CherryTruckInfo, Text::SummerTruckInfo};

int truckLevel() {
    return GameData::getInstance()->getUserInt(UserDataKey::TruckLevel);
}

int equippedSkin() {
    return GameData::getInstance()->getUserInt(UserDataKey::TruckSkin);
}

std::string truckPicture(const char* format, int skin) {
    return formatText(format, truckLook(skin, truckLevel()));
}

} // namespace

void ManagePopup::buildTruckPage(Node* sheet) {
    const float middle = sheet->getWidth() / 2;
    Sprite* frame = addHeader(sheet, "frame_foodup_outside.png");
    ui::addSprite(frame, "bg_truck.png", ui::at(18, 18).anchor(Anchor::BottomLeft));
    addTruckFacts(ui::addSprite(frame, "box_truck_info_bg.png", ui::at(214, 18).anchor(Anchor::BottomLeft)));
    truckUpgradeBox = ui::addSprite(sheet, "txtbox_truck_info.png", {middle + 44, 570});
    ui::addSprite(sheet, "box_cooklist.png", ui::at(middle, 10).anchor(Anchor::Bottom));
    skinList = addList(sheet, {17, 15, 576, 470});

    Menu* menu = ui::addMenu(sheet, 1);
    ui::addCaption(ui::addButton(menu, "button_truck_name_modified.png", ui::at(542, 736).tag(TagRename),
                                 menuCallback()),
                   Text::Change, ui::caption(18), {0, 2});
    ui::addButton(menu, "icon_info_gacha.png", ui::at(192, 740).tag(TagTruckInfo), menuCallback());
    truckButton = ui::addButton(menu, {"button_truck_upgrade.png", "", "button_truck_upgrade_off.png"},
                                ui::at(526, 570).tag(TagUpgradeTruck), menuCallback());
    ui::addCaption(truckButton, Text::Upgrade, ui::caption(20));
}

void ManagePopup::addTruckFacts(Node* box) {
    const GameData* data = GameData::getInstance();
    constexpr std::pair<int, float> kRows[] = {
        {Text::TruckNameCaption, 215}, {Text::Level, 165}, {Text::Kitchen, 115}};
    for (const auto& [caption, y] : kRows)
        ui::addPlate(box, "txtbox_truck_title.png", caption, ui::brown(20), {54, y});
    for (float y : {190, 140})
        ui::addSprite(box, "frame_truck_info.png", {box->getWidth() / 2, y});

    nameLabel = ui::addCaption(ui::addSprite(box, "txtbox_truck_name.png", {190, 215}), data->getNickname(),
                               ui::white(20));
    const int level = data->getUserInt(UserDataKey::Level);
    const int percent = truckRules::levelPercent(level, data->getUserDataInt(UserDataKey::Exp));
    Node* bar = ui::addGauge(box, "gauge_truck_level_bg.png", "gauge_truck_level.png",
                             static_cast<float>(percent), ui::at(103, 165).anchor(Anchor::Left));
    ui::addCaption(bar->getParent(), formatText("Lv.%d", level), ui::onPicture(20, Colors::White));
    ui::addSprite(box, "txtbox_truck_cooker_slot.png", {230, 115});
}

void ManagePopup::fillTruckPage(Node* contents) {
    ui::addSprite(contents, truckPicture("img_truck_0%d.png", equippedSkin()),
                  ui::at(122, 524).anchor(Anchor::Bottom).scale(0.86f));
    ui::addLabel(contents, tr(Text::RoomForChefs, truckRules::chefSlots(truckLevel())),
                 ui::white(20).fit(230), {452, 635});
    truckButton->setEnabled(truckLevel() < truckRules::kMaxLevel);
    setTruckUpgradePanel(truckUpgradeBox);
    setTruckSkinScroll();
}

void ManagePopup::setTruckUpgradePanel(Node* box) {
    const auto [width, height] = box->getContentSize();
    const int level = truckLevel();
    box->removeAllChildren();
    if (level >= truckRules::kMaxLevel) {
        ui::addCaption(box, Text::TruckFullyUpgraded, ui::light(20).boxed(width - 20, height - 8));
        return;
    }
    ui::addLabel(box, Text::TruckUpgradeHint, ui::light(16).boxed(width - 12, 40), {width / 2, 58});
    ui::addPrice(box, MoneyType::Gold, truckRules::upgradePrice(level), ui::white(20), {width / 4 + 2, 22},
                 0.5f);
    ui::addLabel(box, tr(Text::ChefsAfterUpgrade, truckRules::chefSlots(level + 1)), ui::white(18).fit(110),
                 {width * 3 / 4 - 2, 22});
}

void ManagePopup::setTruckSkinScroll() {
    const std::vector<int> skins = truckRules::ownedSkins();
    Node* content = skinList->resetContent({skinList->getWidth(), kSkinRowHeight * skins.size()});
    for (int i = 0; i < std::ssize(skins); ++i)
        setTruckSkinPanel(ui::addSprite(
            content,
            skins[i] == equippedSkin() ? "listbox_truck_skinselect.png" : "listbox_truck_upgrade.png",
            ui::at(skinList->fromTop(288, kSkinRowHeight * (i + 0.5f))).tag(skins[i])));
}

void ManagePopup::setTruckSkinPanel(Node* row) {
    const int skin = row->getTag();
    const float y = row->getHeight() / 2 + 2;
    Sprite* frame = ui::addSprite(row, "icon_normal.png", {58, y});
    ui::addSprite(frame, truckPicture("icon_truck_0%d.png", skin), ui::centerOf(frame));
    ui::addPlate(row, "txtbox_trucklist_info.png", kSkinTexts[skin], ui::brown(18).boxed(300, 74),
                 {row->getWidth() / 2 - 10, y});
    MenuItem* button =
        ui::addButton(ui::addMenu(row, 1), {"button_truck_skin_equip.png", "", "button_truck_skin.png"},
                      ui::at(496, y).tag(TagFirstSkin + skin), menuCallback());
    ui::addCaption(button, skin == equippedSkin() ? Text::TruckInUse : Text::DriveTruck);
}

void ManagePopup::askToUpgradeTruck() {
    ui::askToPay({this, kDialogZ}, Text::TruckUpgradeQuestion,
                 {MoneyType::Gold, truckRules::upgradePrice(truckLevel())}, TruckUpgradeConfirmed);
}

void ManagePopup::upgradeTruck() {
    if (!truckRules::upgradeTruck()) return;
    setContents(Tab::Truck);
    ui::addBurst(page(Tab::Truck).contents, "eff_ui_build_card", "animation2", {122, 640});
    playSound(Sound::Hammer);
    report(GameLayerPopupCode::TruckUpgraded);
}

void ManagePopup::equipSkin(int skin) {
    GameData::getInstance()->storeUserDataInt(UserDataKey::TruckSkin, skin);
    close(GameLayerPopupCode::ManageClosedWithSkin);
}

void ManagePopup::saveExpIfAhead() {
    const SaveData* backup = SaveData::getInstance();
    if (backup->getOnlineExp() < backup->getExp())
        UserDatabase::getInstance()->saveUserData(UserDataKey::Exp);
}
