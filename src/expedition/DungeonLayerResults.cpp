// What the dungeon screen does with the reports of its slots and popups, and its part of the tutorial.
#include "expedition/DungeonLayer.h"
#include "expedition/Dungeons.h"
#include "expedition/ExpeditionCodes.h"
#include "expedition/ExpeditionRules.h"
#include "expedition/MapPopup.h"
#include "expedition/PartyInfoPopup.h"
#include "framework/Dialogs.h"
#include "framework/GainItemPopup.h"
#include "framework/SoundManager.h"
#include "restaurant/RestaurantCodes.h"
#include "shell/Analytics.h"
#include "shell/VideoAds.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/expedition.h"

namespace {
constexpr int kSpotlightZ = 3;
constexpr int kSpotlightTag = 7;
constexpr int kFormPartyTalk = 7;
constexpr int kCollectLootTalk = 9;
constexpr int kTutorialSlot = 1;
constexpr Vec2 kRestaurantButton{60, 50};

int tutorialStep() {
    return GameData::getInstance()->getTutoStep();
}

/// A screen point, measured down from the banner.
Vec2 belowTop(float x, float down) {
    return {x, winSize().height - down - GameData::getInstance()->bannerHeight};
}
} // namespace

// Reports from the slots arrive here. The cases that open a popup turn touch off, and
// popupCallback or the video's end turns it on again.
void DungeonLayer::dungeonCallback(int type, int dungeonNum) {
    switch (type) {
    case DungeonCallbackCode::PartyButton:
        playSound(Sound::Button);
        openPartyPopup(dungeonNum);
        return setTouchEnabled(false);
    case DungeonCallbackCode::MapButton:
        playSound(Sound::Button);
        openMapPopup(dungeonNum);
        return setTouchEnabled(false);
    case DungeonCallbackCode::NewRecipes: return revealRecipes();
    case DungeonCallbackCode::VideoChest: offerVideoChest(dungeonNum); return setTouchEnabled(false);
    case DungeonCallbackCode::ChestOpened: return tellMoneyChanged();
    case DungeonCallbackCode::BagDelivered:
        // The loot is read from the slot's own bag, so the slot must report before emptying it. An
        // empty bag makes neither sound nor list.
        if (const Dungeons* slot = getSlot(dungeonNum); slot && !slot->getBag().empty()) {
            playSound(Sound::GetBag);
            listLoot(slot->getBag());
        }
        return;
    }
}

// Works in two stages. The codes in the first switch all return there and make no use of a slot;
// for the rest, value is the dungeonNum.
void DungeonLayer::popupCallback(int code, int value) {
    switch (code) {
    case PopupCallbackCode::Closed: playSound(Sound::PopupClose); return takeTouchBack();
    case PopupCallbackCode::TalkFinished: return talkFinished();
    case DungeonPopupCode::BuyBringAll: return buyBringAll();
    case DungeonPopupCode::BuySlot: return buySlot();
    // Touch goes on first, because checkTutorial may turn it off again for the next lesson. The
    // other way round, the player could tap past it.
    case DungeonPopupCode::PartyConfirmed: setTouchEnabled(true); return checkTutorial();
    case DungeonPopupCode::PartySpotlight:
    case DungeonPopupCode::BagSpotlight:
    case DungeonPopupCode::RestaurantSpotlight:
    case DungeonPopupCode::MapSpotlight: return spotlightTapped(code);
    }

    // A number without a row ends here, so the cases below can rely on the slot.
    Dungeons* slot = getSlot(value);
    if (!slot) return;
    switch (code) {
    case DungeonPopupCode::WatchChestVideo: return watchChestVideo(*slot);
    case DungeonPopupCode::PartyChanged: return partyChanged(*slot);
    case DungeonPopupCode::StageChosen: return stageChosen(*slot);
    case DungeonPopupCode::BagEnlarged: slot->setInvenLabel(); return tellMoneyChanged();
    }
}

// Returns the popup so that spotlightTapped can start the popup's own lesson.
PartyInfoPopup* DungeonLayer::openPartyPopup(int dungeonNum) {
    auto* popup = ui::open<PartyInfoPopup>(this, this, kPopupZ);
    popup->setDungeon(dungeonNum);
    return popup;
}

MapPopup* DungeonLayer::openMapPopup(int dungeonNum) {
    auto* popup = ui::open<MapPopup>(this, this, kPopupZ);
    popup->setPopupPos(winSize().center());
    popup->setPartyNum(dungeonNum);
    return popup;
}

void DungeonLayer::listLoot(const std::vector<invenItem>& loot) {
    for (const invenItem& item : loot)
        gainedItems->addItem(item.id, item.cnt);
}

void DungeonLayer::revealRecipes() {
    // Shows the ids that findNewRecipes has just listed. The handle is kept so that
    // deliverFirstBag can tell whether a reveal is open.
    recipeReveal = ui::reveal({this, kPopupZ}, GameData::getInstance()->newRecipeIds);
    setTouchEnabled(false);
    playSound(Sound::SomethingNew);
}

void DungeonLayer::fillParty(Dungeons& slot) {
    // Without clearing, heroes who stay in the party would be entered twice. The loop goes by
    // reference because the slot is handed the address of the record in GameData.
    slot.clearParty();
    for (const gmHeroData& hero : GameData::getInstance()->heroes)
        if (hero.party == slot.getTag()) slot.insertHeroData(&hero);
}

// The new party has to be in place before the floor starts again, and the record is saved last so
// that it holds the result. Touch is left alone here; PartyConfirmed or Closed gives it back.
void DungeonLayer::partyChanged(Dungeons& slot) {
    fillParty(slot);
    slot.startBeforeFloor();
    slot.saveRecord();
}

void DungeonLayer::stageChosen(Dungeons& slot) {
    // A slot without heroes has nobody to send, so the choice is only saved.
    if (slot.hasParty()) {
        slot.startNextFloor(false, true);
        slot.removeNextEffect();
    }
    slot.saveRecord();
    setTouchEnabled(true);
}

// The video chest

void DungeonLayer::offerVideoChest(int dungeonNum) {
    InfomationPopup* dialog = ui::openDialog({this, kPopupZ}, dungeonNum);
    const TextData* texts = TextData::getInstance();
    const float size = texts->isGerman() || texts->isSpanish() ? 20 : 24;
    ui::addLabel(dialog->mainPopup, Text::VideoChestOffer, ui::brown(size).outlined(Colors::Blush),
                 {257, 215});
    dialog->addButton(DungeonPopupCode::WatchChestVideo, DialogButtonStyle::Confirm, Text::WatchVideo);
}

// When the request is accepted, touch stays off until videoAdsCallback. The box opens straight
// away, while the gems wait for the reward. When no video can be had, the quest is still counted
// and the player gets a message and touch back.
void DungeonLayer::watchChestVideo(Dungeons& slot) {
    if (GameUtil::requestVideoAds(VideoSlot::Dungeon, this)) return slot.openAdBox();
    GameData::getInstance()->countQuest({kChestQuest});
    messageBox(tr(Text::NoChestVideo), "");
    setTouchEnabled(true);
}

void DungeonLayer::videoAdsCallback(bool rewarded) {
    // The work is put off to an action of this layer, so rewarded is captured by value: the
    // parameter is gone by the time the action runs.
    runAction(act::call([this, rewarded] { videoAdsCallbackCallback(rewarded); }));
}

void DungeonLayer::videoAdsCallbackCallback(bool rewarded) {
    if (rewarded) {
        UserInventory::getInstance()->addMoney(MoneyType::Gem, kVideoChestGems);
        SoundManager::getInstance()->playEffectCoin();
        tellMoneyChanged();
    }
    // Also reached without a reward, so breaking off the video does not leave the screen locked.
    setTouchEnabled(true);
}

// The tutorial

void DungeonLayer::checkTutorial() {
    const int step = tutorialStep();
    // Other steps leave at once, before touch is turned off, since nothing here would turn it on
    // again for them.
    if (step != TutorialStep::FormParty && step != TutorialStep::CollectLoot &&
        step != TutorialStep::MapLesson)
        return;
    setTouchEnabled(false);
    switch (step) {
    case TutorialStep::FormParty: ui::startTalk({this, ui::kTalkZ}, kFormPartyTalk); return;
    case TutorialStep::CollectLoot: ui::startTalk({this, ui::kTalkZ}, kCollectLootTalk); return;
    case TutorialStep::MapLesson:
        // The spotlight points at a fixed place on the screen, so the list must be scrolled to
        // where the first slot lies under it.
        scrollLayer->setScrollOffset(0);
        return showSpotlight(belowTop(winSize().width - 120, 70), DungeonPopupCode::MapSpotlight);
    }
}

// The report does not say which talk ended, so the tutorial step decides: the party button after
// the first talk, the bag after the second.
void DungeonLayer::talkFinished() {
    if (tutorialStep() == TutorialStep::FormParty)
        showSpotlight(belowTop(winSize().width - 40, 70), DungeonPopupCode::PartySpotlight);
    else if (tutorialStep() == TutorialStep::CollectLoot)
        showSpotlight(belowTop(30, 90), DungeonPopupCode::BagSpotlight);
}

void DungeonLayer::takeTouchBack() {
    setTouchEnabled(true);
    // During this step each closed popup leads back to the restaurant button, so the player cannot
    // lose the way.
    if (tutorialStep() == TutorialStep::FirstCooking)
        showSpotlight(kRestaurantButton, DungeonPopupCode::RestaurantSpotlight);
}

void DungeonLayer::showSpotlight(Vec2 target, int code) {
    // Taking away the previous one keeps a single spotlight under this tag.
    removeChildByTag(kSpotlightTag);
    ui::spotlight({this, kSpotlightZ}, target, kSpotlightTag, code);
}

void DungeonLayer::spotlightTapped(int code) {
    // The spotlight goes first, so that it does not lie over the popup that its tap opens.
    removeChildByTag(kSpotlightTag);
    switch (code) {
    case DungeonPopupCode::PartySpotlight:
        openPartyPopup(kTutorialSlot)->checkTutorial();
        return setTouchEnabled(false);
    case DungeonPopupCode::BagSpotlight: return deliverFirstBag();
    case DungeonPopupCode::RestaurantSpotlight: return showScreen(GameState::Restaurant);
    case DungeonPopupCode::MapSpotlight:
        openMapPopup(kTutorialSlot)->checkTutorial();
        return setTouchEnabled(false);
    }
}

void DungeonLayer::deliverFirstBag() {
    GameUtil::sendTrackAnalyticsEvent(FunnelEvent::MakingFood);
    if (Dungeons* slot = getSlot(kTutorialSlot)) slot->bringBagItem(false);
    // Has to be stored before takeTouchBack, which shows the restaurant spotlight only in this
    // step.
    GameData::getInstance()->storeUserDataInt(UserDataKey::TutoStep, TutorialStep::FirstCooking);
    if (!recipeReveal) takeTouchBack(); // otherwise the end of the reveal leads on
}
