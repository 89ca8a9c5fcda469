/*
 * Answers the codes that popups, talks and the bottom panels send back to the restaurant screen.
 * popupCallback refreshes the labels, offers the code to three helpers that return true when they
 * have dealt with it, and handles what remains itself; GameBottomCallback does the same job for
 * the panels. What ties the answers together is touch: it is turned off while a dialog or fade is
 * up, so a branch that ends one has to turn it on again, or the screen stays dead.
 */
#include "framework/Figures.h"
#include "framework/Sorting.h"
#include "framework/SortingPopup.h"
#include "framework/SoundManager.h"
#include "heroes/GameBottom_Hero.h"
#include "heroes/SellPopup.h"
#include "kitchen/GameBottom_Chef.h"
#include "kitchen/GameBottom_Cook.h"
#include "kitchen/ManagePopup.h"
#include "restaurant/Customer.h"
#include "restaurant/GameLayer.h"
#include "restaurant/GameTopLayer.h"
#include "restaurant/LargeOrderRules.h"
#include "restaurant/NewsRules.h"
#include "restaurant/RestaurantDialogs.h"
#include "restaurant/StreetLayout.h"
#include "restaurant/Villages.h"
#include "shell/Analytics.h"
#include "shell/Device.h"
#include "shell/Purchases.h"
#include "shell/VideoAds.h"
#include "shop/PackagePopup.h"
#include "state/GameData.h"
#include "state/TextFormat.h"
#include "state/UserInventory.h"

namespace Code = GameLayerPopupCode;

namespace {

// Both ends count, so a new sort code must be placed between First and Last to be recognised.
bool isHeroSort(int code) {
    return code >= HeroSortCode::First && code <= HeroSortCode::Last;
}
bool isRecipeSort(int code) {
    return code >= RecipeSortCode::First && code <= RecipeSortCode::Last;
}

// The bird flies for 2 seconds from x 1380 to a point at height 820, then removes itself, so no
// one needs to keep it.
void sendQuestBird(Node* street) {
    ui::addLoop(street, "ui_main_quest_birld", "animation", {1380, 220})
        ->runAction(act::sequence(act::bezierTo(2, {1180, 100}, {800, 300}, {600, 820}), act::removeSelf()));
}

} // namespace

void GameLayer::popupCallback(int code, int value) {
    setMoneyLabel();
    // The || stops at the first helper that knows the code, so a code listed in two of them
    // reaches just the earlier one.
    if (answerOffer(code) || answerTruckManagement(code) || answerSorting(code)) return;
    switch (code) {
    case PopupCallbackCode::Closed:
        playSound(Sound::PopupClose);
        // The popup may have changed the ticket count or the offers, so the buttons are rebuilt
        // before touch returns.
        updateFeverTicketButton();
        return setAllTouch(true);
    case PopupCallbackCode::TalkFinished: return talkFinished(value);
    case PopupCallbackCode::SpotlightTapped:
    case Code::ChefSpotlight:
    case Code::AchievementSpotlight: return spotlightTapped(code);
    case Code::StartDarkEvent:
    case Code::StartSantaEvent:
    case Code::StartCherryEvent:
    case Code::StartSummerEvent:
        // Relies on the four codes running in the same order as the events: a code two above
        // StartDarkEvent gives the event two above Dark.
        startSeasonalEvent(code - Code::StartDarkEvent + SeasonalEvent::Dark);
        startEvent();
        // Stays off until startEventCallBack turns it on in the dark.
        return setAllTouch(false);
    case Code::VillageChosen:
        // value is the village's index plus FirstVillage. The first visit is asked about here,
        // before gotoEventVillage marks the village as visited.
        return gotoEventVillage(value - Code::FirstVillage, isFirstVisit(value - Code::FirstVillage));
    case Code::LargeOrderDelivered: return largeOrderDelivered();
    case Code::LargeOrderSkipped: return refreshLargeOrderNews();
    case Code::QuestClaimed: return questClaimed();
    case Code::QuestInfo: setAllTouch(false); return showQuestInfo({this, ScreenZ::Popup}, value);
    case Code::QuestChainFinished: return hideQuestBanner();
    case Code::TutorialNicknameChanged: setAllTouch(true); return setNameLabel();
    }
}

/// The answers to the screen's own small dialogs.
bool GameLayer::answerOffer(int code) {
    auto* data = GameData::getInstance();
    switch (code) {
    case Code::BalloonIngredients:
    case Code::BalloonGems:
    case Code::BalloonFever:
        // The code itself is kept as the prize, to be looked up after the video. Clearing
        // cropRainVideoPending keeps this video apart from the one for the rain.
        balloonPrize = code;
        cropRainVideoPending = false;
        showVideo(VideoSlot::Balloon);
        break;
    case Code::BalloonDeclined: hideBalloon(); break;
    case Code::NoticeRead: topMenu->removeChildByTag(GameLayerMenuTag::Notice); break;
    case Code::ReviewAccepted:
        data->storeUserDataInt(UserDataKey::Review, 1);
        GameUtil::openWebPage(WebPage::Store);
        break;
    case Code::BuyFeverPack: GameUtil::buyInapp(InappProduct::FeverTickets); break;
    case Code::UseFeverTicket:
        // The ticket is taken here, after the player has agreed; the FeverTicketUsed branch of
        // GameBottomCallback starts the fever without taking one.
        UserInventory::getInstance()->removeItem(ObjectId::FeverTicket, 1);
        GameUtil::sendTrackEvent("starFever", "Item",
                                 formatText("lv%d", data->getUserInt(UserDataKey::Level)), "fever", 1);
        startFever();
        updateFeverTicketButton();
        break;
    case Code::WatchCropRainVideo: cropRainVideoPending = showVideo(VideoSlot::CropRain); break;
    default: return false;
    }
    // Reached by each code handled above. An unknown code has returned false before this and
    // leaves touch alone.
    setAllTouch(true);
    return true;
}

bool GameLayer::answerTruckManagement(int code) {
    switch (code) {
    case Code::DishUpgraded: checkEventSchedule(0); break;
    case Code::TruckUpgraded: setTruckSkin(); break;
    case Code::NicknameChanged: setNameLabel(); break;
    case Code::ManageClosed:
    case Code::ManageClosedWithSkin:
    case Code::ManageClosedWithDress:
        // One visit can change all three, and the code names only one of them.
        playSound(Sound::PopupClose);
        setTodayMenu();
        setTruckSkin();
        setMainCharactorSkin();
        setAllTouch(true);
        break;
    default: return false;
    }
    return true;
}

bool GameLayer::answerSorting(int code) {
    // Both flags are read up front, before a list is rebuilt.
    const bool heroPanelUp = heroPanel()->topLayerShown;
    const bool cookPanelUp = kitchen()->topLayerShown;
    if (isHeroSort(code) || code == Code::HeroesSold) {
        heroPanel()->setHeroList();
        // After a sale the list is renewed but touch is left as it is; HeroSaleClosed restores it.
        if (code != Code::HeroesSold) resumeUnderTopPanel(heroPanelUp);
    } else if (isRecipeSort(code)) {
        // The cook panel may not be there, in which case there is no list to renew.
        if (auto* cook = kitchen()->getChildByTag<GameBottom_Cook>(GameBottom_Chef::kCookPanelTag))
            cook->setRecipeList(0);
        resumeUnderTopPanel(cookPanelUp);
    } else if (code == PopupCallbackCode::SortDismissed || code == Code::HeroSaleClosed) {
        // These codes do not say which list was being sorted, so either panel counts.
        resumeUnderTopPanel(heroPanelUp || cookPanelUp);
    } else {
        return false;
    }
    return true;
}

// A top panel that is still up keeps the screen behind it closed to touch, while the bottom part
// opens in both cases.
void GameLayer::resumeUnderTopPanel(bool topPanelUp) {
    setTouchEnabledKeepingTabs(!topPanelUp);
    setTouchBottomEnabled(true);
}

// An event's number serves as its village's index too. A talk that belongs to none of the events
// is taken for one of the tutorial's.
void GameLayer::talkFinished(int talk) {
    for (int event = SeasonalEvent::Dark; event <= SeasonalEvent::Summer; ++event) {
        if (talk == villageOf(event).eventTalk) {
            setAllTouch(false);
            return offerEvent({this, ScreenZ::Popup}, event);
        }
        if (talk == villageOf(event).welcomeTalk) {
            // The host may already have left the street, for example through a trip that cleared
            // it.
            if (auto* host = street->getChildByTag<Customer>(RestaurantTag::WelcomeHost)) host->startLeave();
            return setAllTouch(true);
        }
    }
    tutorialTalkFinished();
}

void GameLayer::largeOrderDelivered() {
    auto* data = GameData::getInstance();
    playSound(Sound::Dove);
    setAllTouch(true);
    countLargeOrderDelivery();
    sendQuestBird(street);
    refreshLargeOrderNews();
    setTodayMenu();
    if (data->getQuestStep() <= ObjectId::LastQuest || data->getUserInt(UserDataKey::Review) != 0) return;
    openReviewPopup();
    // Must follow openReviewPopup, which does nothing once Review is set. Storing it here means a
    // declined request is not repeated.
    data->storeUserDataInt(UserDataKey::Review, 1);
}

// The alert has to go before the check, which puts up a new one just when none is there. So a
// second order that has arrived gets its own alert.
void GameLayer::refreshLargeOrderNews() {
    if (Node* alert = street->getChildByTag(RestaurantTag::OrderAlert)) {
        alert->removeFromParent();
        checkEventSchedule(0);
    }
    removeNewMark(GameLayerMenuTag::LargeOrders);
}

void GameLayer::questClaimed() {
    owner->layerCallback(LayerCallbackCode::MoneyChanged, 0);
    auto* data = GameData::getInstance();
    const int quest = data->getQuestStep();
    const int lesson = lessonForQuest(quest);
    data->setUserDataInt(UserDataKey::TutoStep, lesson);
    if (lesson != TutorialStep::Resting) {
        // Reset so that checkTutorial treats the lesson for this quest as not yet begun.
        lessonStarted = false;
        checkTutorial();
    }
    if (quest == kBalloonQuest) showBalloon();
    // Nothing is stored here, so a player who declined after quest 19 can be asked again after 29.
    if (quest == ObjectId::quest(19) || quest == ObjectId::quest(29)) openReviewPopup();
    // Follows the change of TutoStep above, on which the visibility of these buttons depends.
    checkTopMenuButtonShow();
}

void GameLayer::GameBottomCallback(int type, int value) {
    setMoneyLabel();
    switch (type) {
    case GameBottomCode::Closed:
        // Closing the panel during the first cooking lesson ends the tutorial; otherwise it counts
        // as a press on the kitchen tab, which also frees the other tabs.
        if (GameData::getInstance()->getTutoStep() == TutorialStep::FirstCooking) return finishTutorial();
        return menuButtonClicked(hudButton(GameLayerMenuTag::KitchenTab));
    case GameBottomCode::MoneyChanged:
        setMoneyLabel();
        // Dishes sold from the bag leave the truck's stands too.
        for (int dish : GameData::getInstance()->todayMenu)
            setMenuItemCnt(dish);
        break;
    case GameBottomCode::HeroChanged:
        setMoneyLabel();
        return owner->layerCallback(LayerCallbackCode::HeroChanged, 0);
    case GameBottomCode::DishCooked: return setMenuItemCnt(value);
    case GameBottomCode::OpenPackages: openPopup<PackagePopup>(ScreenZ::Popup); break;
    case GameBottomCode::OpenHeroSort:
        setAllTouch(false);
        ui::add(this, create<HeroSortingPopup>(), ui::at(75, -38).z(ScreenZ::Popup))->delegate = this;
        break;
    case GameBottomCode::OpenRecipeSort: openPopup<RecipeSortingPopup>(ScreenZ::Popup); break;
    case GameBottomCode::OpenHeroSale: return openHeroSale();
    case GameBottomCode::FeverTicketUsed:
        startFever();
        updateFeverTicketButton();
        return setAllTouch(true);
    case GameBottomCode::CookPanelOpened:
    case GameBottomCode::CookPanelClosed:
        // The arrow may be absent; where there is one, it is hidden while the cook panel is open.
        if (screenArrow) screenArrow->setVisible(type == GameBottomCode::CookPanelClosed);
        break;
    case GameBottomCode::BiggerTruckNeeded:
        return openPopup<ManagePopup>(ScreenZ::Popup)->setState(ManagePopupTab::Truck);
    }
}

// Closes the top layer of the panel in front before the sale opens. topPanel may be null, but
// bottomState must name an existing panel.
void GameLayer::openHeroSale() {
    GameBottomLayer* panel = panels[bottomState];
    if (panel->topPanel) panel->topPanel->hideLayer(true);
    panel->setTopLayerShow(false);
    openPopup<SellPopup>(ScreenZ::Popup)->setSellType(SellType::Heroes);
}
