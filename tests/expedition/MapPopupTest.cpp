/*
 * Drives the map popup and its stage picker with taps at measured points and with direct calls,
 * then reads back what happened from a trace. The popup writes a "touch off" line naming which of
 * the classes listed in shown are up at the moment its touches go off, so one line proves the
 * order of two events. Opening a popup may write to the trace too, so it is cleared just before
 * the tap under test.
 */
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
    // The frame stepped at the end has to run before a caller looks for pictures or taps.
    TouchTracing<MapPopup>* open() {
        auto* popup = add<TouchTracing<MapPopup>>();
        popup->shown = {"MapSelectPopup", "HightlightLayer"};
        popup->setPopupPos(winSize().center());
        popup->setPartyNum(1);
        hands::step();
        return popup;
    }
};

// If the touches went off before the picker was added, the line would lack the picker's name. The
// second half expects both names, so the spotlight is still attached when the touches go off and
// is gone one step later.
TEST_F(WorldMap, ThePickerIsOpenBeforeTheTouchGoesOffAndTheLessonsSpotlightGoesLast) {
    TouchTracing<MapPopup>* popup = open();
    popup->trace.clear();
    hands::tap(hands::findPictures("icon_stage_off.png").at(0));
    EXPECT_EQ(popup->trace, (Lines{"touch off MapSelectPopup"}));
    popup->removeFromParent();

    // The tutorial step must be stored before checkTutorial runs, since that call decides from it
    // whether to put up the spotlight.
    game->setUserDataInt(UserDataKey::TutoStep, TutorialStep::MapLesson);
    popup = open();
    popup->checkTutorial();
    popup->trace.clear();
    popup->popupCallback(PopupCallbackCode::SpotlightTapped, 0);
    EXPECT_EQ(popup->trace, (Lines{"touch off MapSelectPopup HightlightLayer"}));
    hands::step();
    EXPECT_FALSE(popup->getChildByTag(0));
}

// Depth is read from the position in the child list: a lower index is drawn earlier and so lies
// beneath.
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

/// A point that far above a node's centre, on the screen.
Vec2 above(const Node* node, float away) {
    // A node's position is in its parent's space, so the parent does the conversion; the node
    // itself would add its own offset again.
    return node->getParent()->convertToWorldSpace(node->getPosition() + Vec2{0, away});
}

// The reach is 50 points, edge included: a tap at 50 opens the picker, one at 50.5 leaves the
// trace empty. Each distance gets a fresh popup because a hit turns the old one's touches off.
TEST_F(WorldMap, AMapOrStageAnswersATapAtTheEdgeOfItsReach) {
    for (const float away : {50.0f, 50.5f}) {
        TouchTracing<MapPopup>* popup = open();
        popup->trace.clear();
        hands::tap(above(hands::findPictures("icon_stage_off.png").at(0), away));
        EXPECT_EQ(popup->trace, away == 50 ? Lines{"touch off MapSelectPopup"} : Lines{}) << away;
        popup->removeFromParent();
        hands::step();
    }
    // The stage points lie 70 apart; only the first is open with a best floor of 1.
    auto* picker = add<MapSelectPopup>();
    picker->setDungeonNum(1, 1);
    hands::step();
    const Sprite* first = hands::findPictures("icon_stage_list_02.png").at(0);
    const auto leftOf = [first](float away) {
        return first->getParent()->convertToWorldSpace(first->getPosition() - Vec2{away, 0});
    };
    const auto selectorShown = [] { return !hands::findPictures("icon_stage_list_04.png").empty(); };
    // The miss comes first because a hit leaves the selector on screen, and a later check for its
    // absence would then fail. Here 40.5 is outside and 40 is still inside.
    hands::tap(leftOf(40.5f));
    EXPECT_FALSE(selectorShown());
    hands::tap(leftOf(40));
    EXPECT_TRUE(selectorShown());
}

TEST_F(WorldMap, TheStagePickerAnswersOnlyItsCloseAndConfirmTags) {
    auto* picker = ui::open<MapSelectPopup>(screen, screen, 2);
    picker->setDungeonNum(1, 1);
    hands::step();
    for (int tag : {1, 5, 201}) {
        // A recorder per tag ties an unexpected line to the tag that caused it.
        StepRecorder rec;
        picker->menuButtonClicked(taggedItem(tag));
        hands::step();
        EXPECT_EQ(rec.lines(), Lines{}) << tag;
        EXPECT_TRUE(picker->getParent()) << tag;
    }
    StepRecorder rec;
    // Tag 0 does close the picker, and no frame is needed for it: the removal is recorded before
    // the delegate hears code 0.
    picker->menuButtonClicked(taggedItem(0));
    EXPECT_EQ(rec.lines(StepRecorder::Popup), (Lines{"remove MapSelectPopup", "popupCallback 0 0"}));
}

} // namespace
