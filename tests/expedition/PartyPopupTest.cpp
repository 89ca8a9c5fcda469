/*
 * Hires heroes, opens the party window or its hero picker, and checks which popup a tap opens,
 * which button tags do something and how far from a slot or card a tap still counts. A hero's
 * partyTmp is the shared state through which a choice in the picker is read back. Popups are built
 * anew for each tap, and a frame is stepped before their pictures are searched.
 */
#include "expedition/ExpeditionTest.h"
#include "expedition/PartyInfoPopup.h"
#include "expedition/PartySettingHero.h"
#include "framework/InfomationPopup.h"
#include "framework/SortingPopup.h"
#include "heroes/GameTop_Hero.h"
#include "support/StepRecorder.h"

#include <algorithm>
#include <functional>

namespace {

using PartyPopup = ExpeditionTest;

// One hero is hired into party 1 and one with party 0, which leaves it free. The first slot
// picture then opens the hero's own window and the second the hero picker.
TEST_F(PartyPopup, WhatATapOpensIsThereBeforeTheTouchGoesOff) {
    hire(1, 10);
    hire(0, 10);
    const struct {
        // The target is a function because the pictures exist only after the loop has built that
        // round's popup, and they go with it when it is removed.
        std::function<const Node*()> target;
        const char* trace;
    } cases[] = {
        {[] { return hands::findPictures("icon_normal.png").at(0); }, "touch off GameTop_Hero"},
        {[] { return hands::findPictures("icon_normal.png").at(1); }, "touch off PartySettingHero"},
        {[] { return hands::findPictures("button_inven_upgrade.png").at(0); }, "touch off InfomationPopup"},
    };
    for (const auto& tap : cases) {
        auto* popup = add<TouchTracing<PartyInfoPopup>>();
        // All three names are watched in each round, so a wrong popup opening beside the right one
        // would show up in the trace.
        popup->shown = {"PartySettingHero", "GameTop_Hero", "InfomationPopup"};
        popup->setDungeon(1);
        hands::step();
        popup->trace.clear();
        hands::tap(tap.target());
        EXPECT_EQ(popup->trace, (Lines{tap.trace}));
        popup->removeFromParent();
        hands::step();
    }
}

TEST_F(PartyPopup, ThePartyAndItsHeroPickerAnswerOnlyTheirOwnButtons) {
    const int seq = hire(1, 10);
    auto* popup = ui::open<PartyInfoPopup>(screen, screen, 2);
    popup->setDungeon(1);
    hands::step();
    // Zero differs from the party 1 the hero was hired into, so a handler that stored the party on
    // an unknown tag would be noticed below.
    game->getHero(seq)->partyTmp = 0;
    StepRecorder rec;
    // Tag 7 is passed on to the delegate as a code, but the popup stays open and the party is left
    // as it was.
    popup->menuButtonClicked(taggedItem(7));
    hands::step();
    EXPECT_EQ(rec.lines(), Lines{"popupCallback 7 0"});
    EXPECT_TRUE(popup->getParent());
    EXPECT_EQ(game->getHero(seq)->partyTmp, 0);

    // The hero picker's one button orders the list.
    auto* picker = ui::open<PartySettingHero>(screen, screen, 2);
    hands::step();
    // Counts the sorting popups instead of looking for one, so a second copy would fail as well.
    const auto orders = [picker] {
        return std::ranges::count_if(picker->getChildren(),
                                     [](Node* child) { return dynamic_cast<HeroSortingPopup*>(child); });
    };
    picker->menuButtonClicked(taggedItem(7));
    EXPECT_EQ(orders(), 0);
    picker->menuButtonClicked(taggedItem(0));
    EXPECT_EQ(orders(), 1);
}

TEST_F(PartyPopup, AFourthMemberOrAFreeHeroAnswersATapFiftyPointsAway) {
    for (int member = 0; member < 4; ++member)
        hire(1, 10);
    hire(0, 10);
    for (const float away : {50.0f, 50.5f}) {
        auto* popup = add<TouchTracing<PartyInfoPopup>>();
        popup->shown = {"GameTop_Hero"};
        popup->setDungeon(1);
        hands::step();
        popup->trace.clear();
        // The slot's position is relative to the box, so the box converts it to the screen.
        const Node* box = hands::findPictures("box_partyset.png").at(0);
        hands::tap(box->convertToWorldSpace(box->getChildByTag(6)->getPosition() + Vec2{0, away}));
        EXPECT_EQ(popup->trace, away == 50 ? Lines{"touch off GameTop_Hero"} : Lines{}) << away;
        popup->removeFromParent();
        hands::step();
    }
    // The miss runs first here: a hit sets partyTmp to 1, and that would outlast the picker and
    // spoil the check for 0.
    for (const float away : {50.5f, 50.0f}) {
        // A handle turns null once the picker is destroyed, which a hit may already have done by
        // the time of the removal below; a raw pointer would dangle.
        const Handle<PartySettingHero> picker = add<PartySettingHero>();
        picker->dungeonNum = 1;
        hands::step();
        const Node* card = hands::findPictures("numbox_icon_normal_01.png").at(0)->getParent();
        hands::tap(card->getParent()->convertToWorldSpace(card->getPosition() + Vec2{0, away}));
        hands::step();
        // Hero 5 is the fifth one hired, the free one, so the number depends on the order of the
        // hire calls above.
        EXPECT_EQ(game->getHero(5)->partyTmp, away == 50 ? 1 : 0) << away;
        if (picker) picker->removeFromParent(); // a chosen hero closes it
        hands::step();
    }
}

} // namespace
