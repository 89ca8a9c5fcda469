#include "expedition/MapSelectPopup.h"

#include "expedition/ExpeditionCodes.h"
#include "expedition/ExpeditionRules.h"
#include "framework/Dialogs.h"
#include "restaurant/RestaurantCodes.h"
#include "state/GameData.h"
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
    confirmButton->setEnabled(false);
    ui::addLabel(ui::addSprite(mainPopup, "inbox_stage_list.png", {middle, 305}), Text::StageCaption,
                 kHeading, {77, 113});
    ui::addLabel(ui::addSprite(mainPopup, "inbox_collect_list.png", {middle, 164}), Text::StageInfo, kHeading,
                 {74, 99});
    stageList = addList(mainPopup, kListView, {}, ScrollDirection::Horizontal, 1);
    return true;
}

void MapSelectPopup::setDungeonNum(int mapNumber, int slot) {
    map = mapNumber;
    dungeonNum = slot;
    addPopupTitle(mapNameText(map));
    ui::addLabel(mainPopup, mapDescriptionText(map), ui::caption(20).boxed(495, 70),
                 {frameSize().width / 2, 148});
    setStageList();
}

void MapSelectPopup::setStageList() {
    const int bestFloor = GameData::getInstance()->getDungeonStage(map);
    const std::vector<int> stages = stagePoints(bestFloor);
    const float width = kPointPitch * static_cast<float>(stages.size());
    Node* strip = stageList->resetContent({width, kListView.height});

    Sprite* track = ui::addSprite(strip, "line_stage_list.png", ui::at(kFirstPoint).anchor(Anchor::Left));
    track->setScaleX((width - kPointPitch + kFirstPoint.x) / track->getWidth());
    Vec2 spot = kFirstPoint;
    for (int stage : stages) {
        const bool unlocked = isStageUnlocked(stage, bestFloor);
        ui::addPlate(strip, unlocked ? "icon_stage_list_02.png" : "icon_stage_list_05.png",
                     std::to_string(stage),
                     (stage == 1 ? ui::light(20) : ui::onPicture(16, Colors::White)).fit(46),
                     ui::at(spot).z(1).tag(unlocked ? stage : kNoTag));
        spot.x += kPointPitch;
    }

    selector = ui::addSprite(strip, "icon_stage_list_04.png", ui::at(kFirstPoint).z(2));
    selector->setVisible(false);
    selectorLabel = ui::addLabel(selector, "", ui::onPicture(18, Colors::White), ui::centerOf(selector));
    ui::addSprite(selector, "arrow_stage_list.png",
                  ui::at(selector->getWidth() / 2, selector->getHeight()).anchor(Anchor::Bottom));
}

void MapSelectPopup::onTouchEnded(const Touch& touch) {
    if (stageList->touchEnded(touch.location, touch.previousLocation) || stageList->touchedOutside) return;
    const Vec2 point = stageList->contentLayer->convertToNodeSpace(touch.location);
    for (const Node* child : stageList->contentLayer->getChildren())
        if (child->getTag() != kNoTag && child->getPosition().distance(point) < kTapReach)
            return selectStage(child->getTag());
}

void MapSelectPopup::selectStage(int stage) {
    const Node* point = stageList->contentLayer->getChildByTag(stage);
    if (!point) return;
    selectedStage = stage;
    selector->setPosition(point->getPosition());
    selector->setVisible(true);
    selectorLabel->setString(std::to_string(stage));
    confirmButton->setEnabled(true);
}

void MapSelectPopup::menuButtonClicked(MenuItem* item) {
    item == confirmButton ? confirm() : close();
}

void MapSelectPopup::confirm() {
    if (gmDungeonData* record = GameData::getInstance()->getDungeonData(dungeonNum)) {
        record->dungeonType = map;
        record->floor = selectedStage - 1;
    }
    close(DungeonPopupCode::StageChosen);
}

void MapSelectPopup::checkTutorial() {
    if (GameData::getInstance()->getTutoStep() != TutorialStep::MapLesson) return;
    setTouchEnabled(false);
    pointAt(stageList->contentLayer->getChildByTag(1), kFirstStageSpotlight);
}

void MapSelectPopup::pointAt(const Node* node, int code) {
    ui::spotlight({this, kSpotlightZ}, node->getWorldBox().center(), kSpotlightTag, code);
}

void MapSelectPopup::popupCallback(int code, int) {
    removeChildByTag(kSpotlightTag);
    if (code == kFirstStageSpotlight) {
        selectStage(1);
        pointAt(confirmButton, kConfirmSpotlight);
    } else if (code == kConfirmSpotlight) {
        GameData::getInstance()->storeUserDataInt(UserDataKey::TutoStep, TutorialStep::Finished);
        confirm();
    }
}
