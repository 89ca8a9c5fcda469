/*
 * Lists the building types as cards and lets the player pick one for an empty lot. Each card
 * carries its BuildingId as its tag, from which its text, its count and its button are worked out.
 * A tap on an active build button stores the type in `selectedType` and opens a confirmation above
 * the popup. Confirming closes the popup with the chosen type, while dismissing the dialog returns
 * to the list; the building itself is left to whoever hears the report.
 */
#include "village/SelectBuildingPopup.h"

#include "framework/Dialogs.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "state/GameData.h"
#include "state/TextFormat.h"
#include "text/common.h"
#include "text/village.h"
#include "village/LabelSizes.h"
#include "village/LotRules.h"
#include "village/Lots.h"
#include "village/VillageCodes.h"

namespace {
constexpr int kBuildButtonTag = 200;
constexpr int kConfirmed = 304;
// Counts on the BuildingIds from Recruiting to ContestHall being consecutive, as the cards are
// made by adding to the first one.
constexpr int kTypeCount = BuildingId::ContestHall - BuildingId::Recruiting + 1;
constexpr float kCardPitch = 134;
constexpr float kTopCardY = 1002;
// The height is eight pitches of 134. The eighth card's middle stands at 1002 - 7 * 134 = 64, so a
// ninth type would fall below the content unless this height and `kTopCardY` grow.
constexpr Size kListContent{608, 1072};
/// The main menu stands just above the frame.
constexpr int kMenuOnFrameZ = 1;

float cardTextSize() {
    return village::sizeInSpanish(18, 20);
}

void addBuildButton(Node* card, const catalog::Building& building, int owned) {
    const ui::Place place{card->getWidth() - 60, 67};
    const BuildVerdict verdict =
        buildVerdict(owned, building.max(), GameData::getInstance()->getLevel(), building.level());
    // Only the active button gets the tag that `setTouchPanel` looks for. The dimmed plate, which
    // names the limit or the level needed, therefore does not react to a tap.
    if (verdict == BuildVerdict::Allowed) {
        ui::addPlate(card, "button_upgrade_01_on.png", Text::BuildHere, ui::brown(cardTextSize()).bold(),
                     place.tag(kBuildButtonTag));
        return;
    }
    const ui::Words reason = verdict == BuildVerdict::LimitReached
                                 ? ui::Words(Text::BuildLimitReached)
                                 : ui::Words(formatText("LV.%d", building.level()));
    ui::addPlate(card, "button_weapon_upgrade_off.png", reason, ui::text(cardTextSize(), Colors::Mist).bold(),
                 place);
}
} // namespace

bool SelectBuildingPopup::init() {
    if (!CommonPopup::init()) return false;
    addWindow("popup_todaymenu.png", Text::SelectBuildingTitle, belowBanner(), kMenuOnFrameZ);
    // The list reports the card and the touched point, because a tap counts only on the card's
    // button and not on the whole card.
    scrollLayer = addList(mainPopup, {13, 13, 608, 836},
                          [this](Node* card, Vec2 point) { setTouchPanel(card, point); });
    Node* content = scrollLayer->resetContent(kListContent);
    for (int k = 0; k < kTypeCount; ++k)
        initPanel(ui::addSprite(content, "box_hero_upgrade_info.png",
                                ui::at(304, kTopCardY - kCardPitch * k).tag(BuildingId::Recruiting + k)));
    return true;
}

void SelectBuildingPopup::initPanel(Node* card) {
    // The type comes from the tag, so the tag must be set before this is called.
    const int type = card->getTag();
    const catalog::Building building = catalog::building(type);
    // Counted from the village's lots at the time of drawing; the same number decides the button
    // and fills the "owned/maximum" label.
    const int owned = countBuildings(type);

    card->removeAllChildren();
    ui::addSprite(card, "txtbox_atk_num.png", {52, 27});
    Sprite* frame = ui::addSprite(card, "icon_normal.png", {52, 76});
    ui::add(frame, GameUtil::getGameIcon(type, true), ui::centerOf(frame));
    ui::addLabel(card, type, ui::text(cardTextSize(), Colors::Mist).bold(), {275, 102});
    ui::addLabel(card, building.descriptionText(),
                 ui::text(village::sizeInGermanOrSpanish(16, 18), Colors::Mist).boxed(334, 68),
                 ui::at(111, 11).anchor(Anchor::BottomLeft));
    ui::addLabel(card, formatText("%d/%d", owned, building.max()), ui::light(20).bold(), {425, 102});
    addBuildButton(card, building, owned);
}

void SelectBuildingPopup::setTouchPanel(const Node* card, Vec2 point) {
    // Taps beside the button, or on a card that has none, end here.
    if (!ui::hits(card, kBuildButtonTag, point)) return;
    // Must be set before `getContents`, which reads it to write the dialog. It also keeps the
    // choice until the confirmation arrives, so the callback's own value is not needed.
    selectedType = card->getTag();
    InfomationPopup* dialog = ui::openDialog({this, 2});
    getContents(dialog->mainPopup);
    dialog->addButton(kConfirmed, DialogButtonStyle::Confirm, Text::Confirm);
    // The list takes no touches while the dialog is open; both branches of `popupCallback` switch
    // them on again.
    setTouchEnabled(false);
}

void SelectBuildingPopup::getContents(Node* layer) const {
    ui::addLabel(layer, selectedType, ui::text(24, Colors::Navy).outlined(Colors::Blush).fit(420),
                 {257, 260});
    ui::addLabel(layer, catalog::building(selectedType).descriptionText(),
                 ui::brown(village::sizeInGermanOrSpanish(18, 22)).boxed(420, 100).spaced(6), {257, 190});
}

void SelectBuildingPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) close();
}

void SelectBuildingPopup::popupCallback(int code, int /*value*/) {
    if (code == kConfirmed) {
        setTouchEnabled(true);
        // The popup closes and passes the type on in one step, so the delegate hears of the choice
        // through the closing report.
        return close(VillagePopupCode::Build, selectedType);
    }
    // Codes other than the two known ones are ignored and leave the touch as it is.
    if (code != PopupCallbackCode::Closed) return;
    playSound(Sound::PopupClose);
    // The list is usable again. The old `selectedType` may stay, as the next tap on a build button
    // overwrites it.
    setTouchEnabled(true);
}
