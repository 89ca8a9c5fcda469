#include "village/SelectBuildingPopup.h"

#include "framework/Dialogs.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "state/GameData.h"
#include "state/TextFormat.h"
#include "text/common.h"
#include "text/village.h"
#include "village/LotRules.h"
#include "village/Lots.h"
#include "village/VillageCodes.h"

namespace {
constexpr int kBuildButtonTag = 200;
constexpr int kConfirmed = 304;
constexpr int kTypeCount = BuildingId::ContestHall - BuildingId::Recruiting + 1;
constexpr float kCardPitch = 134;
constexpr ui::Style kPale = ui::text(20, Colors::Mist).bold();

void addBuildButton(Node* card, const catalog::Building& building, int owned) {
    const ui::Place place{card->getWidth() - 64, 67};
    const BuildVerdict verdict =
        buildVerdict(owned, building.max(), GameData::getInstance()->getLevel(), building.level());
    if (verdict == BuildVerdict::Allowed) {
        ui::addPlate(card, "button_upgrade_01_on.png", Text::BuildHere, ui::brown(20).bold(),
                     place.tag(kBuildButtonTag));
        return;
    }
    const ui::Words reason = verdict == BuildVerdict::LimitReached
                                 ? ui::Words(Text::BuildLimitReached)
                                 : ui::Words(formatText("LV.%d", building.level()));
    ui::addPlate(card, "button_weapon_upgrade_off.png", reason, kPale, place);
}
} // namespace

bool SelectBuildingPopup::init() {
    if (!CommonPopup::init()) return false;
    addWindow("popup_todaymenu.png", Text::SelectBuildingTitle, belowBanner());
    scrollLayer = addList(mainPopup, {13, 17, 608, 830},
                          [this](Node* card, Vec2 point) { setTouchPanel(card, point); });
    Node* content = scrollLayer->resetContent({608, kCardPitch * kTypeCount + 6});
    for (int i = 0; i < kTypeCount; ++i)
        initPanel(ui::addSprite(
            content, "box_hero_upgrade_info.png",
            ui::at(scrollLayer->fromTop(304, 70 + kCardPitch * i)).tag(BuildingId::Recruiting + i)));
    return true;
}

void SelectBuildingPopup::initPanel(Node* card) {
    const int type = card->getTag();
    const catalog::Building building = catalog::building(type);
    const int owned = countBuildings(type);

    ui::addSprite(card, "txtbox_atk_num.png", {56, 25});
    Sprite* frame = ui::addSprite(card, "icon_normal.png", {56, 76});
    ui::addIcon(frame, type, ui::centerOf(frame));
    ui::addLabel(card, type, kPale.fit(230), {275, 102});
    ui::addLabel(card, building.descriptionText(), ui::text(18, Colors::Mist).boxed(334, 64),
                 ui::at(125, 15).anchor(Anchor::BottomLeft));
    ui::addLabel(card, formatText("%d/%d", owned, building.max()), ui::light(20).bold(), {436, 102});
    addBuildButton(card, building, owned);
}

void SelectBuildingPopup::setTouchPanel(const Node* card, Vec2 point) {
    if (!ui::hits(card, kBuildButtonTag, point)) return;
    selectedType = card->getTag();
    InfomationPopup* dialog = ui::openDialog({this, 2});
    getContents(dialog->mainPopup);
    dialog->addButton(kConfirmed, DialogButtonStyle::Confirm, Text::Confirm);
    setTouchEnabled(false);
}

void SelectBuildingPopup::getContents(Node* layer) const {
    ui::addLabel(layer, selectedType, ui::text(24, Colors::Navy).outlined(Colors::Blush).fit(420),
                 {257, 260});
    ui::addLabel(layer, catalog::building(selectedType).descriptionText(),
                 ui::brown(22).boxed(420, 100).spaced(6), {257, 180});
}

void SelectBuildingPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) close();
}

void SelectBuildingPopup::popupCallback(int code, int /*value*/) {
    if (code == kConfirmed) return close(VillagePopupCode::Build, selectedType);
    if (code != PopupCallbackCode::Closed) return;
    playSound(Sound::PopupClose);
    setTouchEnabled(true);
}
