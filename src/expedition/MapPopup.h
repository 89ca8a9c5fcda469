#pragma once

#include "framework/CommonPopup.h"

class MapSelectPopup;

/// The world map, on which a slot is sent to another map or stage. Reports Closed, or
/// DungeonPopupCode::StageChosen with the slot's number.
class MapPopup : public CommonPopup, public CommonPopupDelegate {
public:
    bool init() override;
    void onTouchEnded(const Touch& touch) override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;

    void setPopupPos(Vec2 center) { mainPopup->setPosition(center); }
    /// The slot whose map is chosen.
    void setPartyNum(int slot);
    void checkTutorial();

private:
    void setContents();
    MapSelectPopup* openStagePicker(int map);

    std::vector<Sprite*> icons; ///< Tagged with their map.
    int dungeonNum = 0;
};
