#include "expedition/MapPopup.h"
#include "expedition/ExpeditionTest.h"
#include "expedition/MapSelectPopup.h"
#include "framework/HightlightLayer.h"
#include "framework/Spines.h"
#include "restaurant/RestaurantCodes.h"
#include "support/StepRecorder.h"

#include <algorithm>

namespace {

class WorldMap : public ExpeditionTest {
protected:
    TouchTracing<MapPopup>* open() {
        auto* popup = add<TouchTracing<MapPopup>>();
        popup->shown = {"MapSelectPopup", "HightlightLayer"};
        popup->setPopupPos(winSize().center());
        popup->setPartyNum(1);
        hands::step();
        return popup;
    }
};

TEST_F(WorldMap, ThePickerIsOpenBeforeTheTouchGoesOffAndTheLessonsSpotlightGoesLast) {
    TouchTracing<MapPopup>* popup = open();
    popup->trace.clear();
    hands::tap(hands::findPictures("icon_stage_off.png").at(0));
    EXPECT_EQ(popup->trace, (Lines{"touch off MapSelectPopup"}));
    popup->removeFromParent();

    game->setUserDataInt(UserDataKey::TutoStep, TutorialStep::MapLesson);
    popup = open();
    popup->checkTutorial();
    popup->trace.clear();
    popup->popupCallback(PopupCallbackCode::SpotlightTapped, 0);
    EXPECT_EQ(popup->trace, (Lines{"touch off MapSelectPopup HightlightLayer"}));
    hands::step();
    EXPECT_FALSE(popup->getChildByTag(0));
}

TEST_F(WorldMap, TheSlotsMarkerLiesUnderEveryNameBox) {
    game->setUserDataInt(UserDataKey::OpenedDungeon, 3);
    game->getDungeonData(1)->dungeonType = 2;
    const MapPopup* popup = open();
    const std::vector<Node*>& parts = popup->mainPopup->getChildren();
    const auto marker =
        std::ranges::find_if(parts, [](const Node* part) { return dynamic_cast<const Spines*>(part); });
    ASSERT_NE(marker, parts.end());
    for (const char* box : {"txtbox_stagename01.png", "txtbox_stagename02.png"})
        for (const Sprite* name : hands::findPictures(box))
            EXPECT_LT(marker - parts.begin(), std::ranges::find(parts, name) - parts.begin()) << box;
}

} // namespace
