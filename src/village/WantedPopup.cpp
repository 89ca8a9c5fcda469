/*
 * Shows the player's bounties as a row of cards and carries a tap on one to the popup or payment
 * its state calls for. A card's tag is its bounty's seq, by which taps, timers and answers find
 * both card and record. setScroll rebuilds the row when a card's background or the number of cards
 * changes, while setPanel redraws one card in place. updateSec moves timed bounties on once a
 * second. Popups opened from here turn the board's touches off, and popupCallback turns them on
 * again.
 */
#include "village/WantedPopup.h"

#include "framework/Dialogs.h"
#include "framework/Figures.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "state/GameData.h"
#include "state/TextFormat.h"
#include "text/common.h"
#include "text/village.h"
#include "village/Bounties.h"
#include "village/BountyRules.h"
#include "village/Countdown.h"
#include "village/LabelSizes.h"
#include "village/PayDialog.h"
#include "village/VillageCodes.h"
#include "village/WantedDetailPopup.h"
#include "village/WantedRewardPopup.h"

#include <algorithm>

namespace {
// The blank card sits among cards tagged by seq and cardTapped tests for it first, so no bounty's
// seq may be 701. TagTime is sought among a card's own children.
enum Tag { TagBuySlot = 701, TagTime = 702 };
constexpr int kChildZ = 2;
constexpr int kDetailZ = 0;
constexpr int kMenuZ = 0;
constexpr float kCardPitch = 264;

/// What lies over the card of a bounty that has been taken on.
struct Overlay {
    int state;
    const char* picture;
    int caption;
    Color color;
    const char* claimButton;
};
constexpr Overlay kOverlays[] = {
    {WantedState::Hunting, "box_town_wanted_hunting.png", Text::HuntRunning, Colors::Mist, nullptr},
    {WantedState::Won,
     "box_town_wanted_complete.png",
     Text::Complete,
     {199, 254, 79},
     "button_town_wanted_complete.png"},
    {WantedState::Lost,
     "box_town_wanted_fail.png",
     Text::HuntFailed,
     {255, 203, 63},
     "button_town_wanted_fail.png"},
};

int64_t secondsLeft(const gmWantedData& bounty) {
    return bountySecondsLeft(bounty, GameData::getInstance()->serverTime);
}

void addTimeLeft(Node* card, const gmWantedData& bounty, float y) {
    ui::addLabel(card, hoursClock(secondsLeft(bounty)), ui::onPicture(22, {255, 204, 114}),
                 ui::at(card->getWidth() / 2, y).tag(TagTime));
}

void addTerms(Node* card, const gmWantedData& bounty) {
    const ui::Style caption = ui::brown(village::sizeInSpanish(18, 20));
    ui::addLabel(card, Text::HuntDuration, caption, ui::at(36, 106).anchor(Anchor::Left));
    ui::addLabel(card, hoursClock(bounty.coolTime), ui::brown(20), ui::at(225, 106).anchor(Anchor::Right));
    ui::addLabel(card, Text::Reward, caption, ui::at(36, 76).anchor(Anchor::Left));
    // An id of 0 means there is no item to picture; the medal is drawn either way.
    if (bounty.rewardId != 0) ui::addIcon(card, bounty.rewardId, ui::at(176, 76).scale(0.5f));
    ui::addSprite(card, ui::moneyIcon(MoneyType::Medal), ui::at(216, 76).scale(0.5f));
}

void addHunters(Node* card, int seq) {
    const std::vector<int> hunters = huntersOf(seq);
    for (int i = 0; i < kMaxHunters; ++i) {
        const Vec2 slot{27 + 50 * i, 30};
        ui::addSprite(card, "icon_bg_town_wanted_charicter.png", slot);
        // Past the last hunter the empty frame stays. std::ssize is signed, so i is compared
        // without a conversion to unsigned.
        if (i >= std::ssize(hunters)) continue;
        ui::add(card, GameUtil::getGameIcon(GameData::getInstance()->getHero(hunters[i])->heroId, true),
                ui::at(slot).scale(0.5f));
    }
}

void addOverlay(Node* card, const Overlay& look) {
    Sprite* overlay = ui::addSprite(card, look.picture, ui::centerOf(card));
    const float middle = overlay->getWidth() / 2;
    ui::addLabel(overlay, look.caption, ui::text(26, look.color).bold().fit(220), {middle, 136});
    if (look.claimButton)
        ui::addPlate(overlay, look.claimButton, Text::Claim, ui::onPicture(20), {middle, 36});
}
} // namespace

bool WantedPopup::init() {
    if (!CommonPopup::init()) return false;
    // Comes before setScroll, so that the first cards already show what was rolled.
    rollMissingBounties();
    addMainPopup("popup_heroupgrade.png", 50);
    addPopupTitle(Text::BountyBoardTitle)->setFontSize(village::sizeInSpanish(22, 24));
    addMainMenu(kMenuZ);
    addCloseButton();
    setSwallowTouches(true);
    // setScroll uses scrollLayer at once, so the list has to exist first. The tap handler passes
    // on just the tag, since a rebuild replaces the cards.
    scrollLayer = addList(
        mainPopup, {10, 10, 615, 412}, [this](Node* card, Vec2) { cardTapped(card->getTag()); },
        ScrollDirection::Horizontal);
    setScroll();
    schedule("updateSec", 1, [this](float dt) { updateSec(dt); });
    return true;
}

void WantedPopup::setScroll() {
    const auto& bounties = GameData::getInstance()->wantedList;
    const int count = static_cast<int>(bounties.size());
    const bool hasRoom = count < kMaxBounties;
    // Taken before resetContent and put back at the end, so that a rebuild leaves the row where
    // the player had scrolled it.
    const float offset = scrollLayer->getScrollOffset();
    // hasRoom counts as 1, for the blank card. Three bounties with room for more give a width of
    // 264 * 4 = 1056, with card centres at 132, 396 and 660 and the blank one at 924.
    Node* content = scrollLayer->resetContent({kCardPitch * (count + hasRoom), scrollLayer->getHeight()});
    const auto addCard = [&](const char* picture, int index, int tag) {
        return ui::addSprite(content, picture, ui::at(kCardPitch * (index + 0.5f), 206).tag(tag));
    };

    for (int i = 0; i < count; ++i) {
        if (bounties[i].state == WantedState::CoolingDown)
            setWaitPanel(addCard("box_town_wanted_loading.png", i, bounties[i].seq));
        else
            setPanel(addCard("box_town_wanted.png", i, bounties[i].seq));
    }
    if (hasRoom) {
        Sprite* card = addCard("box_town_wanted_blank.png", count, TagBuySlot);
        const Vec2 priceAt{card->getWidth() / 2, 40};
        const Label* price = ui::addLabel(card, formatText("%d", bountySlotPrice(count)),
                                          ui::text(20, {255, 195, 225}).bold(), priceAt);
        // The gem's centre lies 20 to the left of the price's left edge, so it makes way for
        // longer numbers: a price 40 wide puts it 40 left of the middle.
        ui::addSprite(card, ui::moneyIcon(MoneyType::Gem),
                      ui::at(priceAt.x - price->getWidth() / 2 - 20, priceAt.y).scale(0.5f));
    }
    scrollLayer->setScrollOffset(offset);
}

// Empties the card first, so it can redraw one in use, as when a hunt starts or ends. The card's
// background stays, which is why a change to or from CoolingDown, with its own box, needs
// setScroll.
void WantedPopup::setPanel(Node* card) {
    card->removeAllChildren();
    const gmWantedData* bounty = GameData::getInstance()->getWantedData(card->getTag());
    if (!bounty) return;
    if (isRolled(*bounty))
        ui::add(card, ui::makeFigure(std::to_string(bounty->monsterId), "", "idle", 4), {128, 160});
    addTerms(card, *bounty);
    addHunters(card, bounty->seq);
    const auto* overlay = std::ranges::find(kOverlays, bounty->state, &Overlay::state);
    if (overlay != std::end(kOverlays)) addOverlay(card, *overlay);
    // Goes on the card and not on the overlay, as updateSec looks for the label directly under the
    // card.
    if (bounty->state == WantedState::Hunting) addTimeLeft(card, *bounty, 104);
}

// Clears nothing, so it needs a fresh card, which setScroll gives it.
void WantedPopup::setWaitPanel(Node* card) {
    const gmWantedData* bounty = GameData::getInstance()->getWantedData(card->getTag());
    if (!bounty) return;
    const float middle = card->getWidth() / 2;
    ui::addLabel(card, Text::NextBountyIn, ui::text(20, Colors::Mist).bold().fit(210), {middle, 226});
    addTimeLeft(card, *bounty, 188);

    Sprite* skip = ui::addSprite(card, "button_town_wanted_loading.png", {middle, 140});
    constexpr float y = 22;
    ui::addLabel(skip, Text::SkipCooldown, ui::text(20, Colors::Blush).outlined(Colors::Navy).fit(110),
                 {68, y});
    ui::addLabel(skip, std::to_string(kSkipCooldownGems), ui::text(20, Colors::Umber).bold(), {142, y});
    ui::addSprite(skip, ui::moneyIcon(MoneyType::Gem), ui::at(165, y).scale(0.5f));
}

void WantedPopup::updateSec(float) {
    for (gmWantedData& bounty : GameData::getInstance()->wantedList) {
        // Looked up afresh for each bounty, because setScroll below may have replaced the cards
        // during this same loop.
        Node* card = cardOf(bounty.seq);
        if (!card || !isTimed(bounty)) continue;
        if (const int64_t left = secondsLeft(bounty); left > 0) {
            if (auto* label = card->getChildByTag<Label>(TagTime)) label->setString(hoursClock(left));
        } else if (bounty.state == WantedState::Hunting) {
            // The result is already stored in the bounty while the hunt runs; here it becomes the
            // state. Both outcomes use the same box, so redrawing the card is enough.
            bounty.state = bounty.resultState;
            setPanel(card);
        } else {
            bounty.state = WantedState::Open;
            // An open card has another background than a waiting one, so the row is rebuilt.
            // setScroll reads wantedList without changing it, which keeps this loop's reference
            // valid.
            setScroll();
        }
    }
}

// A bounty that is being hunted has no case below, so tapping it does nothing.
void WantedPopup::cardTapped(int tag) {
    auto* data = GameData::getInstance();
    if (tag == TagBuySlot)
        return askToPayGems(Text::BuyBountySlotQuestion,
                            bountySlotPrice(static_cast<int>(data->wantedList.size())),
                            WantedPopupCode::BuySlot);
    const gmWantedData* bounty = data->getWantedData(tag);
    if (!bounty) return;
    switch (bounty->state) {
    case WantedState::Open: {
        if (!isRolled(*bounty)) return;
        auto* detail = create<WantedDetailPopup>();
        if (!detail) return;
        detail->delegate = this;
        detail->setWantedSeq(tag);
        addChild(detail, kDetailZ);
        return setTouchEnabled(false);
    }
    case WantedState::Won:
    case WantedState::Lost: {
        setTouchEnabled(false);
        auto* reward = create<WantedRewardPopup>();
        if (!reward) return;
        reward->setWantedSeq(tag);
        reward->delegate = this;
        reward->showBackLayer();
        addChild(reward, kChildZ);
        return;
    }
    case WantedState::CoolingDown:
        return askToPayGems(Text::SkipCooldownQuestion, kSkipCooldownGems, WantedPopupCode::SkipCooldown,
                            tag);
    }
}

// Nothing is bought here: the purchase waits until popupCallback receives `code` and `value`.
void WantedPopup::askToPayGems(int question, int gems, int code, int value) {
    village::askToPay({this, kChildZ}, question, village::questionStyle(24), {MoneyType::Gem, gems}, code,
                      value);
    setTouchEnabled(false);
}

void WantedPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) reportAndClose();
}

// `value` is the bounty's seq for SkipCooldown, HuntStarted and Claim, and goes unused otherwise.
void WantedPopup::popupCallback(int code, int value) {
    switch (code) {
    case PopupCallbackCode::Closed: playSound(Sound::PopupClose); return setTouchEnabled(true);
    case WantedPopupCode::BuySlot: {
        const bool bought = buyBountySlot(coinSound);
        setTouchEnabled(true);
        if (bought) setScroll();
        return;
    }
    case WantedPopupCode::SkipCooldown: {
        const bool skipped = skipBountyCooldown(value, coinSound);
        setTouchEnabled(true);
        if (skipped) setScroll();
        return;
    }
    case WantedPopupCode::HuntStarted:
        // The background stays the same, so redrawing one card is enough. Saving falls to the
        // board because the detail popup does none.
        if (Node* card = cardOf(value)) setPanel(card);
        setTouchEnabled(true);
        return saveHunt(value);
    case WantedPopupCode::Claim:
        // `rewarded` passes the claim on to the board's own delegate. `cooled` rebuilds the whole
        // row, since the bounty's card may now need the waiting box.
        claimBounty(value, {.paid = coinSound,
                            .rewarded = [this] { report(VillagePopupCode::BountyClaimed); },
                            .cooled =
                                [this] {
                                    setScroll();
                                    setTouchEnabled(true);
                                }});
        // A claim for a bounty that is gone still gives the board back.
        if (!isTouchEnabled()) setTouchEnabled(true);
        return;
    }
}

void WantedPopup::coinSound() {
    SoundManager::getInstance()->playEffectCoin();
}
