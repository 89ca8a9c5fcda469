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
#include "state/TextData.h"
#include "state/TextFormat.h"
#include "state/UserDatabase.h"
#include "text/common.h"
#include "text/shop.h"

namespace {

// On the goals page a frame is tagged with its dish, and on the offers page with its offer's number.
constexpr int kClaimTag = 11;
// Marks the check on a sold-out offer's frame, so that refreshOffers can see that it is already
// there.
constexpr int kSoldOutTag = 12;
constexpr int kDetailZ = 10;
constexpr int kTradeZ = 2;
constexpr int kRevealZ = 1000;
// The button's middle. The next reward's icon takes its x from here too and only its height from
// kRewardIconY, so moving the button sideways moves both.
constexpr Vec2 kClaimButton{522, 45};
constexpr float kRewardIconY = 90;

bool isGermanOrSpanish() {
    const TextData* texts = TextData::getInstance();
    return texts->isGerman() || texts->isSpanish();
}
constexpr const char* kInfoButton = "icon_info_gacha.png";

std::string fraction(int part, int whole) {
    return std::to_string(part) + "/" + std::to_string(whole);
}

// The frame carries the dish's id as its tag, which is how goalsPageTapped finds it again. The
// name plate hangs on the page and not on the frame, so its position is in the page's coordinates.
void addGoal(Node* page, int event, const eventGoalData& goal, float x) {
    Sprite* frame = ui::addSprite(page, "icon_normal.png", ui::at(x, 190).tag(goal.seq));
    Sprite* dish = ui::addIcon(frame, goal.seq, ui::centerOf(frame));
    // A dish whose recipe the player lacks is tinted black.
    if (!GameData::getInstance()->isExistRecipe(goal.seq)) dish->setColor(Color::Black);
    Sprite* bar = ui::addSprite(frame, "gauge_eventquest_bg.png",
                                ui::at(frame->getWidth() / 2, 0).anchor(Anchor::Bottom));
    shop::addEventCoin(bar, event, ui::at(20, bar->getHeight() / 2));
    ui::addLabel(bar, formatText("%d", goal.unit), ui::caption(16), ui::centerOf(bar, {10, 0}));
    Sprite* name = ui::addSprite(page, "txtbox_eventfood_name.png", {x, 120});
    ui::addLabel(name, goal.seq,
                 ui::caption(isGermanOrSpanish() ? 14 : 16).boxed(name->getWidth(), name->getHeight()),
                 ui::centerOf(name));
}

// Offers are numbered from 1 and share the page's width less 40 on each side. If the page were 680
// wide and held four offers, a step would be 150 and the first two would stand at 115 and 265.
void addOffer(Node* page, int event, const gmEventShopData& offer, int number) {
    const float step = (page->getWidth() - 80) / shop::kEventOffers;
    const int index = number - 1;
    const Vec2 center{step / 2 + step * index + 40, 226};
    // The number is the only link from a frame back to its offer: refreshOffers looks frames up by
    // it, and offersPageTapped hands it to the trade popup.
    Sprite* frame = ui::addSprite(page, "icon_normal.png", ui::at(center).tag(number));
    ui::add(frame, GameUtil::getEventItemIcon(offer), ui::centerOf(frame));
    Sprite* plate =
        ui::addSprite(frame, "txtobx_itemname.png", {frame->getWidth() / 2, frame->getHeight() - 7});
    const std::string name = GameUtil::getEventItemText(offer.itemType, offer.itemId);
    ui::addLabel(plate, name, ui::onPicture(shop::offerNameSize(name)).boxed(plate->getWidth(), 200),
                 ui::centerOf(plate, {0, 5}));
    shop::addEventPrice(page, "txtbox_itemprice.png", event, offer.cost, {center.x, center.y - 60}, 20);
}

// Once progress is finished there is no next reward. getEventRewardItem limits the step to the
// last entry and would show that reward again, so a check takes its place.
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
    ui::addLabel(frame, Text::FestivalGoalsHeading, ui::brown(isGermanOrSpanish() ? 16 : 20),
                 {frame->getWidth() / 2, frame->getHeight() - 20});
    // Goals stand 120 apart in the order of the list: 116, 236, 356 and so on.
    for (int index = 0; const eventGoalData& goal : GameData::getInstance()->getEventGoals(village))
        addGoal(page, village, goal, 116 + 120 * index++);

    const int earned = UserDatabase::getInstance()->getEventLog(village, EventLogKey::Gained);
    constexpr Vec2 kEarnedAt{100, 56};
    constexpr float kGaugeGap = 25;
    const Label* caption = ui::addLabel(page, Text::FestivalEarned, ui::caption(18), kEarnedAt);
    auto* track = create<Sprite>("gauge_eventquest_complete_bg.png");
    // The caption is centred on kEarnedAt, so half its width plus the gap clears its right edge
    // however long the translation is. A caption 80 wide puts the gauge's left edge at 100 + 40 +
    // 25 = 165.
    ui::add(page, track,
            ui::at(kEarnedAt.x + caption->getWidth() / 2 + kGaugeGap, kEarnedAt.y).anchor(Anchor::Left));
    auto* gauge = ui::add(track, create<ProgressTimer>("gauge_eventquest_complete.png"), ui::centerOf(track));
    // The multiplication comes first, because dividing whole numbers first would give 0 for
    // anything short of the maximum.
    gauge->setPercentage(static_cast<float>(earned * 100 / SeasonalEvent::MaxEarnings));
    ui::addLabel(track, fraction(earned, SeasonalEvent::MaxEarnings), ui::caption(18), ui::centerOf(track));
    addMenuButton(kInfoButton, TagGoalsInfo, {560, 70});
}

// pages[OffersTab] must already hold this page, because the refresh at the end reaches the page
// through that array and not through the parameter.
void DarkVilEventPopup::addOffersPage(Node* page) {
    // Has to come before refreshOffers, which uses the gauge, the label and the claim button made
    // here.
    addRewardArea(page);
    for (int number = 1; number <= shop::kEventOffers; ++number) {
        const gmEventShopData offer = GameData::getInstance()->getEventShopData(village, number);
        // A number without an offer leaves a gap: the others keep their places, since each place
        // depends on the number alone.
        if (shop::offerExists(offer)) addOffer(page, village, offer, number);
    }
    refreshOffers();
}

void DarkVilEventPopup::addRewardArea(Node* page) {
    Sprite* box =
        ui::addSprite(page, "box_eventshop_bot.png", ui::at(page->getWidth() / 2, 15).anchor(Anchor::Bottom));
    const float size = isGermanOrSpanish() ? 16 : 18;
    ui::addPlate(box, "txtbox_eventgauge.png", Text::Reward, ui::brown(size), {80, 88});
    ui::addPlate(box, "txtbox_eventgaugeinfo.png", Text::FestivalRewardNote, ui::brown(size).boxed(300, 200),
                 {224, 35});
    // The gauge, its label and the button start with placeholder looks. refreshRewardArea gives
    // them their real state.
    rewardGauge = ui::addGauge(box, "gauge_event_reward_bg.png", "gauge_event_reward.png", 0, {290, 88});
    rewardLabel = ui::addCaption(rewardGauge->getParent(), "", ui::caption(16).colored(Colors::Brown));
    // Stands at z 2, above the reward's icon at z 1. It is a picture on the page and not a menu
    // item, so its taps arrive through offersPageTapped.
    ui::addPlate(page, "button_eventreward_off.png", Text::Receive, ui::onPicture(16, Colors::White),
                 ui::at(kClaimButton).z(2).tag(kClaimTag));
    addMenuButton(kInfoButton, TagRewardsInfo, {580, 140});
}

// Can be repeated at any time: it asks for each offer's state again and adds only the checks that
// are not there yet. It never takes a check away.
void DarkVilEventPopup::refreshOffers() {
    refreshRewardArea();
    for (int number = 1; number <= shop::kEventOffers; ++number) {
        Node* frame = pages[OffersTab]->getChildByTag(number);
        // The frame is null for a number that had no offer when the page was built.
        if (frame && !frame->getChildByTag(kSoldOutTag) &&
            shop::isSoldOut(GameData::getInstance()->getEventShopData(village, number)))
            ui::addSprite(frame, "icon_check_s.png", ui::centerOf(frame).z(1).tag(kSoldOutTag));
    }
}

// Needs addRewardArea to have run. The progress is worked out anew on each call, so call this
// after anything that changes the spending or the claimed step.
void DarkVilEventPopup::refreshRewardArea() {
    Node* page = pages[OffersTab];
    const shop::RewardProgress progress = shop::rewardProgress(village);
    rewardGauge->setPercentage(ui::percentOf(progress.spent, progress.need));
    rewardLabel->setString(fraction(progress.spent, progress.need));
    page->getChildByTag<Sprite>(kClaimTag)->setTexture(progress.canClaim() ? "button_eventreward_on.png"
                                                                           : "button_eventreward_off.png");
    // The icon is replaced as a whole, since a claim changes which reward is next. The old one
    // must go before the pointer is overwritten, or it would stay on the page. On the first call
    // there is none.
    if (rewardIcon) page->removeChild(rewardIcon);
    rewardIcon =
        ui::add(page, makeNextRewardIcon(village, progress), ui::at(kClaimButton.x, kRewardIconY).z(1));
}

// The reach is a circle around each frame. Frames are 120 apart, so circles of 50 cannot overlap
// and a tap matches one dish at most.
void DarkVilEventPopup::goalsPageTapped(Vec2 point) {
    constexpr float kReach = 50; // from the middle of a goal's frame
    for (const eventGoalData& goal : GameData::getInstance()->getEventGoals(village)) {
        const Node* frame = pages[GoalsTab]->getChildByTag(goal.seq);
        if (!frame || frame->getPosition().distance(point) > kReach) continue;
        ui::open<BookDetailPopup>(this, this, kDetailZ)->setItem(goal.seq);
        // Leaves the loop as well, and the stall takes no touches while the dish's details are
        // open.
        return setTouchEnabled(false);
    }
}

// Any tagged child other than the claim button is taken for an offer, with its tag as the number.
// Anything else added to the page must therefore stay untagged, and the offers' numbers must stay
// below kClaimTag.
void DarkVilEventPopup::offersPageTapped(Vec2 point) {
    Node* page = pages[OffersTab];
    const Node* tapped = ui::taggedChildAt(page, point);
    if (!tapped) return;
    if (tapped->getTag() == kClaimTag) return getReward();
    auto* trade = create<DarkVilBuyPopup>(village);
    if (!trade) return;
    trade->showBackLayer();
    trade->delegate = this;
    // The frame's position is relative to the page, while the trade popup is not a child of the
    // page, so the point is passed in world coordinates.
    trade->setItemShopData(tapped->getTag(), page->convertToWorldSpace(tapped->getPosition()));
    addChild(trade, kTradeZ);
    // Comes last, so that the early returns above leave the stall open to touches.
    setTouchEnabled(false);
}

// claimEventReward checks the claim, grants the reward and saves the step. It returns 0 when
// nothing can be claimed, so a tap on the button in its off state ends here.
void DarkVilEventPopup::getReward() {
    const int reward = shop::claimEventReward(village);
    if (reward == 0) return;
    // Must follow the claim, because the gauge, the button and the icon now belong to the next
    // step.
    refreshOffers();
    ui::reveal({this, kRevealZ}, {reward});
    playSound(Sound::SomethingNew);
    setTouchEnabled(false);
}
