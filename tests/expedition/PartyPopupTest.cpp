#include "expedition/ExpeditionTest.h"
#include "expedition/PartyInfoPopup.h"
#include "expedition/PartySettingHero.h"
#include "framework/InfomationPopup.h"
#include "heroes/GameTop_Hero.h"
#include "support/StepRecorder.h"

#include <functional>

namespace {

using PartyPopup = ExpeditionTest;

TEST_F(PartyPopup, WhatATapOpensIsThereBeforeTheTouchGoesOff) {
    hire(1, 10);
    hire(0, 10);
    const struct {
        std::function<const Node*()> target;
        const char* trace;
    } cases[] = {
        {[] { return hands::findPictures("icon_normal.png").at(0); }, "touch off GameTop_Hero"},
        {[] { return hands::findPictures("icon_normal.png").at(1); }, "touch off PartySettingHero"},
        {[] { return hands::findPictures("button_inven_upgrade.png").at(0); }, "touch off InfomationPopup"},
    };
    for (const auto& tap : cases) {
        auto* popup = add<TouchTracing<PartyInfoPopup>>();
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

} // namespace
