/*
 * Leads a new player through the lessons, driven by the stored tutorial step. checkTutorial reads
 * the step and starts its ride, visitor, talk or spotlight. tutorialTalkFinished and
 * spotlightTapped carry on from there and read the step again, so a new step has to be stored
 * before the next stage is started. Starting a talk or a spotlight switches touches off, and a
 * later stage has to switch them on again.
 */
#include "framework/Dialogs.h"
#include "framework/Spines.h"
#include "kitchen/GameBottom_Chef.h"
#include "kitchen/LargeOrderPopup.h"
#include "restaurant/Customer.h"
#include "restaurant/GameLayer.h"
#include "restaurant/StreetLayout.h"
#include "shell/Analytics.h"
#include "shell/NicknamePopup.h"
#include "state/GameData.h"

using namespace TutorialStep;

namespace {

/// Talk groups.
enum Talk {
    TalkArrival = 1,
    TalkGoToVillage = 3,
    TalkCooking = 8,
    TalkLargeOrders = 10,
    TalkLots = 11,
    TalkSecondMap = 12,
    TalkNickname = 33,
};

constexpr int kFirstSalePrice = 10;
constexpr float kTutorialVisitorSpeed = 200;
constexpr int kSpotlight = PopupCallbackCode::SpotlightTapped;
constexpr Vec2 kVillageButton{50, 50};

Vec2 dungeonButton() {
    return {winSize().width - 50, 50};
}
Vec2 firstChef() {
    return {winSize().width / 2 - 240, 450};
}
float screenTop() {
    // Positions counted from here stay below the banner: at height 1280 with a banner of 100, the
    // achievements spotlight lands at 1180 - 95 = 1085.
    return winSize().height - GameData::getInstance()->bannerHeight;
}

void storeStep(int step) {
    GameData::getInstance()->storeUserDataInt(UserDataKey::TutoStep, step);
}

} // namespace

void GameLayer::checkTutorial() {
    const int step = GameData::getInstance()->getTutoStep();
    switch (step) {
    case DriveIn: return moveCart(TalkArrival);
    case FirstSale:
        setAllTouch(false);
        // Replaces the truck that drove in with the complete restaurant before the first visitor
        // walks up.
        drawCart();
        return sendTutorialVisitor();
    case FirstRecruit: return startDialogue(TalkGoToVillage, 0);
    case SecondRecruit: return showHighlight(kVillageButton, kSpotlight);
    case FormParty:
    case CollectLoot: return showHighlight(dungeonButton(), kSpotlight);
    case Prologue:
    case Finished:
    // These steps need no guidance, so touches are left as they are.
    case Resting: return;
    default:
        // The lesson points at the achievements button, which stays usable once it has been taught.
        if (step == AchievementLesson) hudButton(GameLayerMenuTag::Achievements)->setEnabled(true);
        // The exchange sets the flag and returns its old value, so repeated calls do not restart a
        // lesson. One flag serves all the steps that get here.
        if (!std::exchange(lessonStarted, true)) startLesson(step);
    }
}

/// The steps that are played once, however often the screen is shown.
void GameLayer::startLesson(int step) {
    switch (step) {
    case FirstCooking:
        startDialogue(TalkCooking, 0);
        // Belongs among the steps played once, since a repeated call would add the recipe again.
        return GameData::getInstance()->addFoodRecipe(kTutorialDish);
    case LargeOrderLesson: return startDialogue(TalkLargeOrders, 0);
    case MapLesson: return startDialogue(TalkSecondMap, 0);
    case LotLesson: return startDialogue(TalkLots, 0);
    case NicknameLesson: return startDialogue(TalkNickname, 0);
    case AchievementLesson:
        return showHighlight({winSize().width / 2 - 283, screenTop() - 95},
                             GameLayerPopupCode::AchievementSpotlight);
    }
}

void GameLayer::startDialogue(int type, int returnValue) {
    setAllTouch(false);
    // Only a positive value is reported; the talks of the tutorial report 0.
    ui::startTalk({this, ScreenZ::Talk}, type, std::max(returnValue, 0));
}

void GameLayer::showHighlight(Vec2 target, int returnTag) {
    setAllTouch(false);
    // The tag lets spotlightTapped remove the spotlight, and returnTag is the code by which it
    // tells special targets from ordinary ones.
    ui::spotlight({this, ScreenZ::Spotlight}, target, RestaurantTag::Spotlight, returnTag);
}

void GameLayer::tutoMoveEnd(int talk) {
    startDialogue(talk, talk);
    if (auto* truck = street->getChildByTag<Spines>(RestaurantTag::Truck))
        truck->startAnimation("idle", true, true);
    stopFollowAction();
    // After the arrival, checkTutorial draws the cart in the FirstSale step. After any other ride
    // it is drawn here, and clearing travelling lets checkNpcSchedule send visitors again.
    if (talk == TalkArrival) return;
    drawCart();
    travelling = false;
    showEventNpc(RestaurantTag::WelcomeHost);
}

void GameLayer::sendTutorialVisitor() {
    Customer* visitor = addCustomer();
    visitor->setCustomer(ObjectId::FirstVisitor, 1);
    visitor->moveTo(Customer::kEntrance, visitor->getLineUpPostion(0), false, kTutorialVisitorSpeed);
    // sellToTutorialVisitor later looks for this visitor at the front of the list.
    visitors.push_back(visitor);
    startFollowAction(visitor, world);
}

void GameLayer::tutorialTalkFinished() {
    auto* data = GameData::getInstance();
    switch (data->getTutoStep()) {
    case DriveIn:
        GameUtil::sendTrackAnalyticsEvent(FunnelEvent::FirstCustomer);
        // Set before the fade, so that checkTutorial goes on with the first sale instead of
        // repeating the ride.
        data->setUserDataInt(UserDataKey::TutoStep, FirstSale);
        return fadeThrough(1, 0.3f, [this] { checkTutorial(); });
    case FirstSale: return sellToTutorialVisitor();
    case FirstRecruit: return showHighlight(kVillageButton, kSpotlight);
    case FirstCooking: return showHighlight(firstChef(), GameLayerPopupCode::ChefSpotlight);
    case LargeOrderLesson:
        hudButton(GameLayerMenuTag::LargeOrders)->setEnabled(true);
        return showHighlight({winSize().width - 50, screenTop() - 80}, kSpotlight);
    case MapLesson: return showHighlight(dungeonButton(), kSpotlight);
    case NicknameLesson:
        ui::open<NicknamePopup>(this, this, ScreenZ::TopPopup, GameLayerPopupCode::TutorialNicknameChanged);
        break;
    // After a talk outside these lessons the player simply gets control back.
    default: setAllTouch(true);
    }
}

void GameLayer::sellToTutorialVisitor() {
    GameUtil::sendTrackAnalyticsEvent(FunnelEvent::AddHero);
    // Stored before the sale, so the checkTutorial call a second later finds the next step. With
    // no visitor in line the sale is skipped and the tutorial still moves on.
    storeStep(FirstRecruit);
    if (!visitors.empty()) {
        Customer* visitor = visitors.front();
        // The order is filled in by hand because sellTo takes dish and price from it. sellTo also
        // removes the visitor from the list.
        visitor->order.dish = ObjectId::StarterDish;
        visitor->order.price = kFirstSalePrice;
        sellTo(visitor);
    }
    stopFollowAction();
    runAction(act::sequence(act::delay(1), act::call([this] { checkTutorial(); })));
}

void GameLayer::spotlightTapped(int code) {
    removeChildByTag(RestaurantTag::Spotlight);
    // The two special codes are settled first, whatever the step; spotlights sharing the common
    // code are told apart by the step below.
    if (code == GameLayerPopupCode::ChefSpotlight) return kitchen()->openCookingPopup(1);
    if (code == GameLayerPopupCode::AchievementSpotlight) {
        // Touches were switched off for the spotlight, so the menu is enabled before its button is
        // triggered.
        topMenu->setEnabled(true);
        return menuButtonClicked(hudButton(GameLayerMenuTag::Achievements));
    }
    switch (GameData::getInstance()->getTutoStep()) {
    case FirstRecruit:
    case SecondRecruit:
    case LotLesson: return leaveFor(GameState::Village);
    case FormParty:
    case CollectLoot:
    case MapLesson: return leaveFor(GameState::Dungeon);
    case LargeOrderLesson:
        storeStep(Finished);
        resetToKitchen();
        openPopup<LargeOrderPopup>(ScreenZ::Popup);
        break;
    default: setAllTouch(true);
    }
}

void GameLayer::finishTutorial() {
    GameUtil::sendTrackAnalyticsEvent(FunnelEvent::TutorialComplete);
    // Stored first, so whatever the following calls read already shows the tutorial as finished.
    storeStep(Finished);
    checkTopMenuButtonShow();
    openForBusiness();
}
