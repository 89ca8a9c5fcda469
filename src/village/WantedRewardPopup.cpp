/*
 * Shows the item and medals a finished hunt pays, with a single button that sends the seq back as
 * a claim. Paying is left to the delegate that receives it.
 */
#include "village/WantedRewardPopup.h"

#include "framework/Icons.h"
#include "state/GameData.h"
#include "text/common.h"
#include "village/Bounties.h"
#include "village/VillageCodes.h"

bool WantedRewardPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("box_town_wanted_reward.png");
    // Not the main menu, which the back key would press.
    MenuItem* claim =
        ui::addButton(ui::addMenu(mainPopup, 1), "button_town_wanted_reward.png",
                      ui::at(frameSize().width / 2, -42).tag(WantedPopupCode::Claim), menuCallback());
    ui::addCaption(claim, Text::Ok, ui::onPicture(22));
    return true;
}

void WantedRewardPopup::setWantedSeq(int seq) {
    wantedSeq = seq;
    gmWantedData* bounty = GameData::getInstance()->getWantedData(seq);
    if (!bounty) return;
    // Must come before the amounts are read, so that the badges show a lost hunt's reduced reward.
    settleHunt(*bounty);

    Sprite* icon = GameUtil::getGameIcon(bounty->rewardId);
    // Without a picture for the item the medals go unshown too; the button still reports the
    // claim, as wantedSeq is already set.
    if (!icon) return;
    const float middle = frameSize().width / 2;
    ui::addCountBadge(ui::add(mainPopup, icon, {middle - 70, 77}), bounty->rewardCnt);
    ui::addCountBadge(ui::addSprite(mainPopup, ui::moneyIcon(MoneyType::Medal), {middle + 70, 77}),
                      bounty->medal);
}

void WantedRewardPopup::menuButtonClicked(MenuItem*) {
    reportAndClose(WantedPopupCode::Claim, wantedSeq);
}
