/*
 * Draws a won prize list as icons on a grid of three by three. init lays out the empty slots and
 * the button, and setReward puts the icons over them afterwards. Both use slotPlace, so an icon
 * and its slot always share a position.
 */
#include "contest/ContestRewardPopup.h"

#include "framework/Icons.h"
#include "state/Catalog.h"
#include "state/TextData.h"
#include "text/common.h"
#include "text/contest.h"

namespace {

constexpr int kSlots = 9;
constexpr int kColumns = 3;
constexpr int kPitch = 110;

// The frame is returned without a parent; the caller places it, and the picture goes along as its
// child.
Sprite* framed(const char* picture) {
    auto* frame = create<Sprite>("icon_bg.png");
    ui::addSprite(frame, picture, ui::centerOf(frame));
    return frame;
}

Sprite* iconOf(const contestRewardData& reward) {
    switch (reward.type) {
    case RewardType::Gold: return framed(ui::moneyIcon(MoneyType::Gold));
    case RewardType::Gem: return framed(ui::moneyIcon(MoneyType::Gem));
    case RewardType::Medal: return framed(ui::moneyIcon(MoneyType::Medal));
    case RewardType::Contract: return framed("icon_contract01.png");
    case RewardType::PremiumContract: return framed("icon_contract02.png");
    // Totems are the one kind whose icon also shows a grade, taken from the catalogue.
    case RewardType::LesserTotem:
    case RewardType::GreaterTotem:
        return GameUtil::getGameIconWithGrade(reward.itemId, catalog::totem(reward.itemId).grade());
    default: return GameUtil::getGameIcon(reward.itemId, true);
    }
}

} // namespace

bool ContestRewardPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_ct_resultget.png");
    addMainMenu();
    // Keeps touches from reaching the popup below.
    setSwallowTouches(true);
    const float middle = frameSize().width / 2;
    ui::addPlate(mainPopup, "txtbox_ct_resultget.png", Text::ContestPrizes,
                 ui::white(ui::sizeIn(22, {{languageType::Spanish, 18}})), {middle, 464});
    addMenuButton("button_town_wanted_reward.png", kCloseTag, {middle, 58}, Text::Ok);
    for (int slot = 0; slot < kSlots; ++slot)
        ui::addSprite(mainPopup, "icon_normal.png", slotPlace(slot));
    return true;
}

Vec2 ContestRewardPopup::slotPlace(int index) const {
    // Fills rows from the left and downwards: index 0 lies 110 left of the middle at y 385, index
    // 4 in the middle at y 275, index 8 110 right of it at y 165.
    return {frameSize().width / 2 + kPitch * (index % kColumns - 1), 385 - kPitch * (index / kColumns)};
}

// Expects at most kSlots entries, and one call per popup, since icons are added and none is
// removed. An empty list leaves the bare slots.
void ContestRewardPopup::setReward(const std::vector<contestRewardData>& rewards) {
    for (int i = 0; i < std::ssize(rewards); ++i) {
        Sprite* icon = ui::add(mainPopup, iconOf(rewards[i]), slotPlace(i));
        if (rewards[i].count > 1) ui::addCountBadge(icon, rewards[i].count);
    }
}

void ContestRewardPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) close();
}
