/*
 * Shows a map's stages as a scrolling strip and stores the chosen one in the slot's record. `init`
 * builds an empty frame, and `setDungeonNum` then fills in the texts and the strip. A tap on an
 * unlocked stage moves the selector and enables the confirm button, which writes the record and
 * reports back. The map lesson takes the same path, led by two spotlights instead of free taps.
 */
#include "expedition/MapSelectPopup.h"

#include "expedition/ExpeditionCodes.h"
#include "expedition/ExpeditionDialogs.h"
#include "expedition/ExpeditionRules.h"
#include "framework/Dialogs.h"
#include "restaurant/RestaurantCodes.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "text/expedition.h"

namespace {
constexpr int kFirstStageSpotlight = 201;
constexpr int kConfirmSpotlight = 202;
constexpr int kSpotlightTag = 0;
constexpr int kSpotlightZ = 3;

constexpr Rect kListView{72, 240, 496, 90};
constexpr Vec2 kFirstPoint{45, 50};
constexpr float kPointPitch = 70;
constexpr float kTapReach = 40;
constexpr ui::Style kHeading = ui::onPicture(20, Colors::White).fit(124);
constexpr float kNameWidth = 400;
constexpr Size kDescriptionBox{495, 100};
// The lesson's spotlights, from the middle of the frame: the first stage, then the confirm button.
constexpr Vec2 kFirstStageSpot{-200, 55};
constexpr Vec2 kConfirmSpot{0, -180};

float descriptionSize() {
    const TextData* texts = TextData::getInstance();
    return texts->isGerman() || texts->isSpanish() ? 18 : 20;
}
} // namespace

bool MapSelectPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_heroupgrade.png");
    addMainMenu();
    addCloseButton();
    setSwallowTouches(true);

    const float middle = frameSize().width / 2;
    ui::addSprite(mainPopup, "box_stage_list.png", ui::centerOf(mainPopup, {0, -20}));
    confirmButton = addMenuButton({"button_stage_confirm.png", "", "button_stage_confirm_off.png"},
                                  DungeonPopupCode::StageChosen, {middle, 70}, Text::ConfirmStage,
                                  ui::onPicture(20, Colors::Light));
    // Stays off until `selectStage` runs, so the default stage cannot be confirmed without a
    // choice.
    confirmButton->setEnabled(false);
    ui::addLabel(ui::addSprite(mainPopup, "inbox_stage_list.png", {middle, 305}), Text::StageCaption,
                 kHeading, {77, 113});
    ui::addLabel(ui::addSprite(mainPopup, "inbox_collect_list.png", {middle, 164}), "Info", kHeading,
                 {74, 99});
    stageList = addList(mainPopup, kListView, {}, ScrollDirection::Horizontal, 1);
    return true;
}

// Meant for one call per popup, since the labels are added anew each time.
void MapSelectPopup::setDungeonNum(int mapNumber, int slot) {
    map = mapNumber;
    dungeonNum = slot;
    const Size frame = frameSize();
    ui::addLabel(mainPopup, mapNameText(map), ui::light(24).fit(kNameWidth),
                 {frame.width / 2, frame.height - 34});
    ui::addLabel(mainPopup, mapDescriptionText(map),
                 ui::caption(descriptionSize()).boxed(kDescriptionBox.width, kDescriptionBox.height),
                 {frame.width / 2, 154});
    setStageList();
}

void MapSelectPopup::setStageList() {
    const int bestFloor = GameData::getInstance()->getDungeonStage(map);
    const std::vector<int> stages = stagePoints(bestFloor);
    const float width = stageListWidth(bestFloor);
    // The selector and its label live on this strip, so they are created again below whenever it
    // is reset.
    Node* strip = stageList->resetContent({width, kListView.height});

    Sprite* track = ui::addSprite(strip, "line_stage_list.png", ui::at(kFirstPoint).anchor(Anchor::Left));
    // The scale is the wanted length over the picture's own width. Five stages make the strip 420
    // wide and the track 395 long; starting at 45, it runs past the last point at 325.
    track->setScaleX((width - kPointPitch + kFirstPoint.x) / track->getWidth());
    Vec2 spot = kFirstPoint;
    for (int stage : stages) {
        const bool unlocked = isStageUnlocked(stage, bestFloor);
        // The tag carries the stage number to `onTouchEnded`. Locked stages get `kNoTag`, which is
        // what keeps them from being selected.
        ui::addPlate(strip, unlocked ? "icon_stage_list_02.png" : "icon_stage_list_05.png",
                     std::to_string(stage),
                     (stage == 1 ? ui::light(20) : ui::onPicture(16, Colors::White)).fit(46),
                     ui::at(spot).z(1).tag(unlocked ? stage : kNoTag));
        spot.x += kPointPitch;
    }

    selector = ui::addSprite(strip, "icon_stage_list_04.png", ui::at(kFirstPoint).z(2));
    // Hidden until a stage is chosen, as the first point is only its starting place.
    selector->setVisible(false);
    selectorLabel = ui::addLabel(selector, "", ui::onPicture(18, Colors::White), ui::centerOf(selector));
    ui::addSprite(selector, "arrow_stage_list.png",
                  ui::at(selector->getWidth() / 2, selector->getHeight()).anchor(Anchor::Bottom));
}

void MapSelectPopup::onTouchEnded(const Touch& touch) {
    // Nothing is selected when the list handles the touch itself or counts it as outside.
    if (stageList->touchEnded(touch.location, touch.previousLocation) || stageList->touchedOutside) return;
    // Converting to the content layer's space takes scrolling into account, so the point can be
    // compared with the children's positions directly.
    const Vec2 point = stageList->contentLayer->convertToNodeSpace(touch.location);
    // Points are 70 apart and the reach is 40, so neighbouring areas overlap slightly; there the
    // first child in the list wins.
    for (const Node* child : stageList->contentLayer->getChildren())
        if (child->getTag() != kNoTag && child->getPosition().distance(point) <= kTapReach)
            return selectStage(child->getTag());
}

void MapSelectPopup::selectStage(int stage) {
    const float index = static_cast<float>(stagePointIndex(stage));
    // Index 3 puts the selector at x 45 + 3 * 70 = 255, the same spacing that `setStageList` uses.
    selector->setPosition(kFirstPoint + Vec2{kPointPitch * index, 0});
    selector->setVisible(true);
    // The lesson passes 0, which counts as stage 1 here. This also keeps `confirm` from storing a
    // floor of -1.
    selectedStage = std::max(stage, 1);
    selectorLabel->setString(std::to_string(selectedStage));
    confirmButton->setEnabled(true);
}

void MapSelectPopup::menuButtonClicked(MenuItem* item) {
    switch (item->getTag()) {
    case kCloseTag: return expeditionDialog::leaveAndReport(*this, PopupCallbackCode::Closed);
    case DungeonPopupCode::StageChosen: return confirm();
    }
}

void MapSelectPopup::confirm() {
    // Without a record nothing is stored, but the popup still leaves and reports.
    if (gmDungeonData* record = GameData::getInstance()->getDungeonData(dungeonNum)) {
        record->dungeonType = map;
        record->floor = selectedStage - 1;
    }
    // Reporting comes last, so that the receiver finds the new map and floor already in the
    // record.
    expeditionDialog::leaveAndReport(*this, DungeonPopupCode::StageChosen);
}

// Needs `setDungeonNum` first, because the lesson's first step moves the selector. With touches
// off, only the spotlights lead on.
void MapSelectPopup::checkTutorial() {
    if (GameData::getInstance()->getTutoStep() != TutorialStep::MapLesson) return;
    setTouchEnabled(false);
    pointAt(kFirstStageSpot, kFirstStageSpotlight);
}

void MapSelectPopup::pointAt(Vec2 fromMiddle, int code) {
    // Measured from the frame's current position, so the spots hold wherever the popup stands.
    ui::spotlight({this, kSpotlightZ}, mainPopup->getPosition() + fromMiddle, kSpotlightTag, code);
}

void MapSelectPopup::popupCallback(int code, int) {
    if (code == kFirstStageSpotlight) {
        // Both spotlights share one tag, so the old one must go before the next is added, or the
        // removal could take the wrong one.
        removeChildByTag(kSpotlightTag);
        selectStage(0);
        pointAt(kConfirmSpot, kConfirmSpotlight);
    } else if (code == kConfirmSpotlight) {
        removeChildByTag(kSpotlightTag);
        // The finished lesson is stored before `confirm`, which makes the popup leave.
        GameData::getInstance()->storeUserDataInt(UserDataKey::TutoStep, TutorialStep::Finished);
        confirm();
    }
}
