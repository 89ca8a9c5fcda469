#include "village/WantedRewardPopup.h"

#include "framework/Icons.h"
#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "text/common.h"
#include "village/BountyRules.h"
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
    auto* data = GameData::getInstance();
    gmWantedData* bounty = data->getWantedData(seq);
    if (!bounty) return;
    if (bounty->state == WantedState::Lost) {
        bounty->rewardCnt = consolation(bounty->rewardCnt, bounty->successRate);
        bounty->medal = consolation(bounty->medal, bounty->successRate);
    } else if (bounty->state == WantedState::Won && bounty->starCnt == kMaxBountyStars) {
        data->setAchievementValue(AchievementIndex::ChallengeBounty, 1);
        UserDatabase::getInstance()->saveUserData(UserDataKey::AchievementValues);
    }

    Sprite* icon = GameUtil::getGameIcon(bounty->rewardId);
    if (!icon) return;
    const float middle = frameSize().width / 2;
    ui::addCountBadge(ui::add(mainPopup, icon, {middle - 70, 77}), bounty->rewardCnt);
    ui::addCountBadge(ui::addSprite(mainPopup, ui::moneyIcon(MoneyType::Medal), {middle + 70, 77}),
                      bounty->medal);
}

void WantedRewardPopup::menuButtonClicked(MenuItem*) {
    close(WantedPopupCode::Claim, wantedSeq);
}
