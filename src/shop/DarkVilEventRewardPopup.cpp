/*
 * Shows an event's rewards along a gauge, with a check on each one already claimed. Opening it
 * reads the progress once from the event rules and then places the rewards from their table, each
 * icon tagged with its index. A tap turns that tag back into the reward's id and opens its
 * details, and touches stay off until that popup reports back.
 */
#include "shop/DarkVilEventRewardPopup.h"

#include "framework/Icons.h"
#include "heroes/BookDetailPopup.h"
#include "shop/EventRules.h"
#include "shop/EventStalls.h"
#include "state/TextData.h"
#include "text/shop.h"

namespace {
constexpr int kDetailZ = 10;
}

bool DarkVilEventRewardPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_s_event.png");
    addMainMenu();
    addCloseButton(22, 10);
    setSwallowTouches(true);

    const float middle = frameSize().width / 2;
    const int claimed = shop::rewardProgress(event).step;
    const TextData* texts = TextData::getInstance();
    const float titleSize = texts->isSpanish() || texts->isGerman() ? 18 : 20;
    ui::addPlate(mainPopup, "txtbox_eventshop_info_title.png", Text::FestivalRewardsTitle,
                 ui::text(titleSize, Colors::Maroon).outlined(Colors::White), {middle, 180});
    // The gauge fills by rewards claimed and not by what was spent: two of four make half, which
    // ends at the second icon. The track kept here is the gauge's background, and addReward needs
    // it.
    track = ui::addGauge(mainPopup, "gauge_eventinfo_bg.png", "gauge_eventinfo.png",
                         ui::percentOf(claimed, kEventRewardSteps), {middle - 20, 115})
                ->getParent();
    for (int step = 0; step < kEventRewardSteps; ++step)
        addReward(step, step < claimed);
    return true;
}

void DarkVilEventRewardPopup::addReward(int step, bool claimed) {
    const EventRewardItem reward = GameUtil::getEventRewardItem(event, step);
    // reward.step counts from 1 while the parameter counts from 0, so the first reward stands a
    // quarter along the track and the last at its right end.
    const Vec2 center{track->getWidth() * reward.step / kEventRewardSteps, track->getHeight() / 2};
    shop::addEventPrice(track, "txtbox_num_candy.png", event, reward.need, {center.x, -40}, 10);
    ui::add(track, GameUtil::getGameIcon(reward.id), ui::at(center).z(1).tag(step).scale(0.8f));
    if (claimed) ui::addSprite(track, "icon_check_s.png", ui::at(center).z(2));
}

void DarkVilEventRewardPopup::onTouchEnded(const Touch& touch) {
    const Node* icon = ui::taggedChildAt(track, track->convertToNodeSpace(touch.location));
    if (!icon) return;
    ui::open<BookDetailPopup>(this, this, kDetailZ)
        ->setItem(GameUtil::getEventRewardItem(event, icon->getTag()).id);
    setTouchEnabled(false);
}
