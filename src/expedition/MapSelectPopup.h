#pragma once

#include "framework/CommonPopup.h"

/// Picks the stage of a map from which a slot starts. Confirming writes the map and the floor below that
/// stage into the slot's record and reports DungeonPopupCode::StageChosen; the restart then adds one floor.
class MapSelectPopup : public CommonPopup, public CommonPopupDelegate {
public:
    bool init() override;
    void onTouchEnded(const Touch& touch) override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;

    void setDungeonNum(int mapNumber, int slot);
    /// Only a stage that is listed and unlocked can be selected.
    void selectStage(int stage);
    void checkTutorial();

private:
    void setStageList();
    void confirm();
    void pointAt(Vec2 fromMiddle, int code);

    ScrollLayer* stageList = nullptr;
    Sprite* selector = nullptr;
    Label* selectorLabel = nullptr;
    MenuItem* confirmButton = nullptr;
    int map = 1;
    int dungeonNum = 0;
    int selectedStage = 1;
};
