#include "framework/Dialogs.h"
#include "framework/Figures.h"
#include "framework/ListGrid.h"
#include "framework/SoundManager.h"
#include "kitchen/ManagePopup.h"
#include "kitchen/ManageRules.h"
#include "restaurant/RestaurantCodes.h"
#include "state/GameData.h"
#include "text/kitchen.h"

namespace {

constexpr int kDressCount = 19;
constexpr ui::Grid kGrid{3, {95, 5}, {190, 260}, 260}; // of the cells' top edges
constexpr int kWearDressQuest = ObjectId::quest(72);

Spines* makeModel(int dressId) {
    return ui::makeFigure("owner_cha", catalog::dress(dressId).skin(), "idle", 0.8f);
}

int sourceText(int dressId) {
    switch (catalog::dress(dressId).shop()) {
    case 0: return Text::OutfitFromStart;
    case 1: return Text::OutfitFromStall;
    case 2: return Text::OutfitFromChallenge;
    default: return Text::OutfitFromElsewhere;
    }
}

} // namespace

void ManagePopup::buildClosetPage(Node* sheet) {
    Sprite* header = addHeader(sheet, "txtbox_closet_info.png");
    const int owned = static_cast<int>(GameData::getInstance()->dresses.size());
    Node* bonus = ui::makeRow({ui::makeLabel(Text::ClosetBonus, ui::light(20).fit(440)),
                               ui::makeLabel(truckRules::outfitBonusText(owned), ui::text(20, Colors::Gold))},
                              10);
    ui::add(header, bonus, ui::centerOf(header));
    dressList = addList(sheet, {20, 10, kGrid.columns * kGrid.pitch.x, 730});
}

void ManagePopup::fillClosetPage() {
    Node* content = kGrid.reset(dressList, kDressCount);
    for (int i = 0; i < kDressCount; ++i) {
        const int dress = ObjectId::StarterDress + i;
        setDressPanel(ui::addSprite(content,
                                    dress == GameData::getSavedDress() ? "box_closet_select.png"
                                                                       : "box_closet_nonselect.png",
                                    kGrid.place(dressList, i).anchor(Anchor::Top).tag(dress)));
    }
}

void ManagePopup::setDressPanel(Node* cell) {
    const int dress = cell->getTag();
    const bool worn = dress == GameData::getSavedDress();
    const bool owned = GameData::getInstance()->isExistDress(dress);
    Spines* model = ui::add(cell, makeModel(dress), {94, 66});
    if (!owned) model->setColor(Color::Black);
    ui::addLabel(cell, dress, ui::brown(18).fit(170), {94, 232});

    MenuItem* button = ui::addButton(
        ui::addMenu(cell), {"button_closet_nonselect.png", "", "button_closet_select.png"},
        ui::at(93, 10).anchor(Anchor::Bottom).tag(dress), [this](MenuItem* item) { subMenuClicked(item); });
    button->setEnabled(owned && !worn);
    ui::addCaption(button,
                   worn    ? Text::OutfitWorn
                   : owned ? Text::TryOutfitOn
                           : sourceText(dress),
                   ui::caption(18));
}

void ManagePopup::subMenuClicked(MenuItem* item) {
    const int dress = item->getTag();
    playSound(Sound::Button);
    InfomationPopup* preview = ui::openDialog({this, kDialogZ}, dress);
    ui::add(preview->mainPopup, makeModel(dress), {94, 126});
    ui::addLabel(preview->mainPopup, dress, ui::brown(24).bold().fit(440), {257, 280});
    ui::addLabel(preview->mainPopup, GameData::getInstance()->getDressDesc(dress),
                 ui::brown(22).boxed(310, 140).aligned(HAlign::Left), {324, 185});
    preview->addButton(WearDress, DialogButtonStyle::Confirm, Text::WearOutfit);
}

void ManagePopup::wearDress(int dressId) {
    GameData::setSavedDress(dressId);
    GameData::getInstance()->completeQuest({kWearDressQuest});
    close(GameLayerPopupCode::ManageClosedWithDress, dressId);
}
