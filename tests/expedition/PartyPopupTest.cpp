#include "expedition/ExpeditionTest.h"
#include "expedition/PartyInfoPopup.h"
#include "expedition/PartySettingHero.h"
#include "framework/InfomationPopup.h"
#include "heroes/GameTop_Hero.h"
#include "support/StepRecorder.h"

#include <functional>

namespace {

/// Notes each change of its touch with what it shows at that moment.
class TracingPartyPopup : public PartyInfoPopup {
public:
    void setTouchEnabled(bool on) override {
        std::string line = on ? "touch on" : "touch off";
        for (const Node* child : getChildren()) {
            if (dynamic_cast<const PartySettingHero*>(child)) line += " picker";
            if (dynamic_cast<const GameTop_Hero*>(child)) line += " panel";
            if (dynamic_cast<const InfomationPopup*>(child)) line += " dialog";
        }
        trace.push_back(line);
        PartyInfoPopup::setTouchEnabled(on);
    }
    Lines trace;
};

using PartyPopup = ExpeditionTest;

TEST_F(PartyPopup, WhatATapOpensIsThereBeforeTheTouchGoesOff) {
    hire(1, 10);
    hire(0, 10);
    const struct {
        std::function<const Node*()> target;
        const char* trace;
    } cases[] = {
        {[] { return hands::findPictures("icon_normal.png").at(0); }, "touch off panel"},
        {[] { return hands::findPictures("icon_normal.png").at(1); }, "touch off picker"},
        {[] { return hands::findPictures("button_inven_upgrade.png").at(0); }, "touch off dialog"},
    };
    for (const auto& tap : cases) {
        auto* popup = add<TracingPartyPopup>();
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
