/*
 * Fills the closet page of ManagePopup, from the grid of dresses to the change of outfit.
 * buildClosetPage makes the header and an empty list, and fillClosetPage then puts a tagged cell
 * in that list for each dress id. A tap on a dress that can be worn opens a preview and keeps its
 * id in selectedDress, which wearDress later stores as the saved dress.
 */
#include "framework/Dialogs.h"
#include "framework/Figures.h"
#include "framework/ListGrid.h"
#include "framework/SoundManager.h"
#include "kitchen/KitchenWidgets.h"
#include "kitchen/ManagePopup.h"
#include "kitchen/ManageRules.h"
#include "restaurant/RestaurantCodes.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "text/kitchen.h"

namespace {

// Three to a row, 19 dresses take seven rows, the last with a single cell, so kGridSize has to
// follow when a new dress starts another row.
constexpr int kDressCount = 19;
constexpr ui::Grid kGrid{3, {95, 5}, {190, 260}, 260}; // of the cells' top edges
/// Seven rows of 260.
constexpr Size kGridSize{590, 1820};
/// The button of a dress that cannot be put on.
constexpr int kNoDress = -1;

using namespace languageType;
constexpr int kWearDressQuest = ObjectId::quest(72);

Spines* makeModel(int dressId) {
    return ui::makeFigure("owner_cha", catalog::dress(dressId).skin(), "idle", 0.8f);
}

// Shop codes other than 0, 1 and 2 share the last text, so a dress with a new code still gets a
// caption.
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
    const auto [width, height] = sheet->getContentSize();
    addHeader(sheet, "txtbox_closet_info.png");
    // Counted here and not in fillClosetPage, so the bonus shown is that of the moment the page
    // was built.
    const int owned = static_cast<int>(GameData::getInstance()->dresses.size());
    const Vec2 middle{width / 2 - 20, height - 26};
    Label* caption = ui::addLabel(sheet, Text::ClosetBonus,
                                  ui::light(ui::sizeIn(20, {{German, 16}, {Spanish, 16}})), middle);
    ui::addLabel(sheet, truckRules::outfitBonusText(owned), ui::text(20, Colors::Gold),
                 ui::at(middle.x + caption->getWidth() / 2 + 10, middle.y).anchor(Anchor::Left));
    dressList = addList(sheet, {15, 10, 590, 730});
    dressList->setTag(TagList);
}

void ManagePopup::fillClosetPage() {
    Node* content = dressList->resetContent(kGridSize);
    for (int i = 0; i < kDressCount; ++i) {
        // Dress ids run on from StarterDress without a gap. setDressPanel learns the dress from
        // the cell's tag alone, so the tag has to be set as the sprite is made.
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
    const float size = ui::sizeIn(20, {{English, 16}, {Japanese, 16}, {Spanish, 16}, {German, 16}});
    ui::addLabel(cell, dress, ui::brown(size).boxed(180, 100), {94, 230});

    // Only a dress that is owned and not worn gets a live button. The worn one is captioned as
    // worn, and one not owned is a black figure whose caption tells where it comes from.
    const bool wearable = owned && !worn;
    MenuItem* button =
        ui::addButton(ui::addMenu(cell), {"button_closet_nonselect.png", "", "button_closet_select.png"},
                      ui::at(94, 8).anchor(Anchor::Bottom).tag(wearable ? dress : kNoDress),
                      [this](MenuItem* item) { subMenuClicked(item); });
    button->setEnabled(wearable);
    ui::addCaption(button,
                   worn    ? Text::OutfitWorn
                   : owned ? Text::TryOutfitOn
                           : sourceText(dress),
                   ui::caption(size).boxed(180, 100));
}

void ManagePopup::subMenuClicked(MenuItem* item) {
    const int dress = item->getTag();
    // A second guard beside the disabled button, which carries this tag instead of a dress id.
    if (dress == kNoDress) return;
    playSound(Sound::Button);
    // wearDress takes no argument and finds the choice here.
    selectedDress = dress;
    InfomationPopup* preview = ui::openDialog({this, kDialogZ});
    ui::add(preview->mainPopup, makeModel(dress), {94, 126});
    ui::addLabel(preview->mainPopup, dress, ui::brown(24), {257, 280});
    ui::addLabel(preview->mainPopup, GameData::getInstance()->getDressDesc(dress),
                 ui::brown(22).boxed(310, 160).aligned(HAlign::Left), {320, 205});
    preview->addButton(WearDress, DialogButtonStyle::Confirm, Text::WearOutfit);
}

void ManagePopup::wearDress() {
    // Without a chosen dress there is nothing to store, and the window stays open.
    if (selectedDress <= 0) return;
    GameData::setSavedDress(selectedDress);
    reportAndClose(GameLayerPopupCode::ManageClosedWithDress, selectedDress);
    // The window leaves the tree at the next tick, so it may still count the quest.
    GameData::getInstance()->completeQuest({kWearDressQuest});
}
