// The stall's two tabs that open during its festival: the goals, and the offers with their rewards.
#include "framework/Dialogs.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "heroes/BookDetailPopup.h"
#include "shop/DarkVilBuyPopup.h"
#include "shop/DarkVilEventPopup.h"
#include "shop/EventRules.h"
#include "shop/EventStalls.h"
#include "shop/Rewards.h"
#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "text/common.h"
#include "text/shop.h"

namespace {

// On the goals page a frame is tagged with its dish, and on the offers page with its offer's number.
constexpr int kClaimTag = 11;
constexpr int kSoldOutTag = 12;
constexpr int kDetailZ = 10;
constexpr int kRevealZ = 1000;
constexpr Vec2 kClaimButton{522, 42};
constexpr const char* kInfoButton = "icon_info_gacha.png";

std::string fraction(int part, int whole) {
    return std::to_string(part) + "/" + std::to_string(whole);
}

void addGoal(Node* page, int event, const eventGoalData& goal, float x) {
    Sprite* frame = ui::addSprite(page, "icon_normal.png", ui::at(x, 190).tag(goal.seq));
    Sprite* dish = ui::addIcon(frame, goal.seq, ui::centerOf(frame, {0, 6}));
    if (!GameData::getInstance()->isExistRecipe(goal.seq)) dish->setColor(Color::Black);
    Sprite* bar = ui::addPlate(frame, "gauge_eventquest_bg.png", "", ui::caption(),
                               ui::at(frame->getWidth() / 2, 0).anchor(Anchor::Bottom));
    shop::addEventCoin(bar, event, ui::at(20, bar->getHeight() / 2).scale(0.8f));
    ui::addLabel(bar, std::to_string(goal.unit), ui::caption(16), ui::centerOf(bar, {10, 0}));
    ui::addPlate(page, "txtbox_eventfood_name.png", goal.seq, ui::brown(16).boxed(108, 42), {x, 118});
}

void addOffer(Node* page, int event, const gmEventShopData& offer, int number) {
    const float step = (page->getWidth() - 80) / shop::kEventOffers;
    const Vec2 center{40 + step * (number - 0.5f), 222};
    Sprite* frame = ui::addSprite(page, "icon_normal.png", ui::at(center).tag(number));
    ui::add(frame, GameUtil::getEventItemIcon(offer), ui::centerOf(frame));
    ui::addPlate(frame, "txtobx_itemname.png", GameUtil::getEventItemText(offer.itemType, offer.itemId),
                 ui::onPicture(16).fit(116), {frame->getWidth() / 2, frame->getHeight() + 9});
    shop::addEventPrice(page, "txtbox_itemprice.png", event, offer.cost, {center.x, center.y - 60});
}

Sprite* makeNextRewardIcon(int event, const shop::RewardProgress& progress) {
    if (!progress.isFinished())
        return GameUtil::getGameIcon(GameUtil::getEventRewardItem(event, progress.step).id, true);
    auto* done = create<Sprite>("icon_bg.png");
    ui::addSprite(done, "icon_check_s.png", ui::centerOf(done));
    return done;
}

} // namespace

void DarkVilEventPopup::addGoalsPage(Node* page) {
    Sprite* frame = ui::addSprite(page, "inbox_eventquest.png", ui::centerOf(page, {0, -28}));
    ui::addLabel(frame, Text::FestivalGoalsHeading, ui::brown(20).fit(540),
                 {frame->getWidth() / 2, frame->getHeight() - 24});
    for (int index = 0; const eventGoalData& goal : GameData::getInstance()->getEventGoals(village))
        addGoal(page, village, goal, 124 + 120 * index++);

    const int earned = UserDatabase::getInstance()->getEventLog(village, EventLogKey::Gained);
    ui::addLabel(page, Text::FestivalEarned, ui::caption(18).boxed(140, 50), {100, 56});
    ProgressTimer* gauge =
        ui::addGauge(page, "gauge_eventquest_complete_bg.png", "gauge_eventquest_complete.png",
                     ui::percentOf(earned, SeasonalEvent::MaxEarnings), {345, 56});
    ui::addCaption(gauge->getParent(), fraction(earned, SeasonalEvent::MaxEarnings), ui::onPicture(18));
    addMenuButton(kInfoButton, TagGoalsInfo, {560, 70});
}

void DarkVilEventPopup::addOffersPage(Node* page) {
    addRewardArea(page);
    for (int number = 1; number <= shop::kEventOffers; ++number) {
        const gmEventShopData offer = GameData::getInstance()->getEventShopData(village, number);
        if (shop::offerExists(offer)) addOffer(page, village, offer, number);
    }
    refreshOffers();
}

void DarkVilEventPopup::addRewardArea(Node* page) {
    Sprite* box =
        ui::addSprite(page, "box_eventshop_bot.png", ui::at(page->getWidth() / 2, 15).anchor(Anchor::Bottom));
    ui::addPlate(box, "txtbox_eventgauge.png", Text::Reward, ui::brown(18), {80, 88});
    ui::addPlate(box, "txtbox_eventgaugeinfo.png", Text::FestivalRewardNote, ui::brown(18).boxed(390, 44),
                 {228, 37});
    rewardGauge = ui::addGauge(box, "gauge_event_reward_bg.png", "gauge_event_reward.png", 0, {290, 88});
    rewardLabel = ui::addCaption(rewardGauge->getParent(), "", ui::onPicture(18));
    ui::addPlate(page, "button_eventreward_off.png", Text::Receive, ui::onPicture(16, Colors::White),
                 ui::at(kClaimButton).z(2).tag(kClaimTag));
    addMenuButton(kInfoButton, TagRewardsInfo, {590, 136});
}

void DarkVilEventPopup::refreshOffers() {
    refreshRewardArea();
    for (int number = 1; number <= shop::kEventOffers; ++number) {
        Node* frame = pages[OffersTab]->getChildByTag(number);
        if (frame && !frame->getChildByTag(kSoldOutTag) &&
            shop::isSoldOut(GameData::getInstance()->getEventShopData(village, number)))
            ui::addSprite(frame, "icon_check_s.png", ui::centerOf(frame).z(1).tag(kSoldOutTag));
    }
}

void DarkVilEventPopup::refreshRewardArea() {
    Node* page = pages[OffersTab];
    const shop::RewardProgress progress = shop::rewardProgress(village);
    rewardGauge->setPercentage(ui::percentOf(progress.spent, progress.need));
    rewardLabel->setString(fraction(progress.spent, progress.need));
    page->getChildByTag<Sprite>(kClaimTag)->setTexture(progress.canClaim() ? "button_eventreward_on.png"
                                                                           : "button_eventreward_off.png");
    if (rewardIcon) page->removeChild(rewardIcon);
    rewardIcon =
        ui::add(page, makeNextRewardIcon(village, progress), ui::at(kClaimButton.x, 98).z(1).scale(0.82f));
}

void DarkVilEventPopup::goalsPageTapped(Vec2 point) {
    if (const Node* frame = ui::taggedChildAt(pages[GoalsTab], point)) {
        ui::open<BookDetailPopup>(this, this, kDetailZ)->setItem(frame->getTag());
        setTouchEnabled(false);
    }
}

void DarkVilEventPopup::offersPageTapped(Vec2 point) {
    Node* page = pages[OffersTab];
    const Node* tapped = ui::taggedChildAt(page, point);
    if (!tapped) return;
    if (tapped->getTag() == kClaimTag) return getReward();
    ui::open<DarkVilBuyPopup>(this, this, kDetailZ, village)
        ->setItemShopData(tapped->getTag(), page->convertToWorldSpace(tapped->getPosition()));
}

void DarkVilEventPopup::getReward() {
    const int reward = shop::claimEventReward(village);
    if (reward == 0) return;
    refreshOffers();
    ui::reveal({this, kRevealZ}, {reward});
    playSound(Sound::SomethingNew);
    setTouchEnabled(false);
}
