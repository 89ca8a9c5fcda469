// Trips between the villages, and their seasonal events.

#include "restaurant/Customer.h"
#include "restaurant/GameLayer.h"
#include "restaurant/StreetLayout.h"
#include "restaurant/Villages.h"
#include "state/GameData.h"

namespace {

/// Black, and in the way of every touch for as long as it is there.
class Blackout : public LayerColor {
public:
    // Starts transparent but swallows touches at once, so the wait before the fade is already
    // covered.
    Blackout() : LayerColor(Color::Clear) {
        setTouchListening(true);
        setSwallowTouches(true);
    }
    bool onTouchBegan(const Touch& /*touch*/) override { return true; }
};

} // namespace

// inTheDark runs once the screen is fully black, so its changes are not seen happening. A trip
// takes 0.1 + 1 + 1 = 2.1 seconds, the start of an event 0.3 + 1 + 0.3 = 1.6.
void GameLayer::fadeThrough(float wait, float fadeBackSeconds, std::function<void()> inTheDark) {
    ui::add(this, create<Blackout>(), ui::at(0, 0).z(ScreenZ::Fade).tag(RestaurantTag::Fade))
        ->runAction(act::sequence(act::delay(wait), act::fadeIn(1), act::call(std::move(inTheDark)),
                                  act::fadeOut(fadeBackSeconds), act::removeSelf()));
}

// Touch comes back even when the trip is refused. travelling blocks a second trip until
// checkEventVillage clears it; on a first visit that method leaves it set.
void GameLayer::gotoEventVillage(int index, bool firstVisit) {
    setAllTouch(true);
    if (travelling || index < 0 || index >= kVillageCount) return;
    travelling = true;
    fadeThrough(0.1f, 1, [this, index, firstVisit] { checkEventVillage(index, firstVisit); });
    street->removeChildByTag(RestaurantTag::WelcomeHost);
    // Runs before the fade reaches its callback, which is why firstVisit is captured as a value
    // and not asked again in the dark.
    markVisited(index);
}

void GameLayer::checkEventVillage(int index, bool firstVisit) {
    setBackImg(index);
    street->removeAllChildren();
    menuStands->removeAllChildren();
    visitors.clear();
    critters.clear();
    removeFireflies();
    // The previous rain layer went with the street's other children, so a new one must be in place
    // before startCropRain.
    rainLayer = ui::add(street, create<Layer>(), ui::at(0, 0).z(StreetZ::Weather));
    if (GameData::getInstance()->cropRainActive) startCropRain(false);
    if (firstVisit) return moveCart(villageOf(index).welcomeTalk);
    drawCart();
    travelling = false;
}

// Both hosts are removed first because they share one place beside the truck. Any other tag just
// clears them.
void GameLayer::showEventNpc(int tag) {
    street->removeChildByTag(RestaurantTag::WelcomeHost);
    street->removeChildByTag(RestaurantTag::EventHost);
    if (tag != RestaurantTag::WelcomeHost && tag != RestaurantTag::EventHost) return;
    Customer* host = addCustomer();
    host->setFeverHero(villageOf(villageType).hostHero);
    host->setPosition(kTruckX - 120, 0);
    host->setTag(tag);
}

void GameLayer::checkEventPeriod() {
    if (canStartEvent(villageType) && !street->getChildByTag(RestaurantTag::EventHost))
        showEventNpc(RestaurantTag::EventHost);
}

// Serves the end of an event too: checkEventEnd clears currentEvent and calls this, and the
// callback sets the village's background again.
void GameLayer::startEvent() {
    fadeThrough(0.3f, 0.3f, [this] { startEventCallBack(); });
}

void GameLayer::startEventCallBack() {
    setBackImg(villageType);
    street->removeChildByTag(RestaurantTag::EventHost);
    setAllTouch(true);
}

void GameLayer::checkEventEnd() {
    auto* data = GameData::getInstance();
    // The field still names an event that has run out; getCurrentEvent does not.
    if (travelling || !SeasonalEvent::isValid(villageType) || data->currentEvent != villageType) return;
    // The comparison is strict: with a due time of 1000 the event is kept at 1000 and ended at
    // 1001.
    if (data->serverTime <= data->getTimerDueTime(SeasonalEvent::runningTimer(villageType))) return;
    // Cleared before the fade starts, so the next check returns early and does not begin a second
    // one.
    data->currentEvent = SeasonalEvent::None;
    startEvent();
}

void GameLayer::showEventTimerUi() {
    if (!hud->getChildByTag(RestaurantTag::Countdown)) {
        // Half of the box lies off the screen's left edge.
        Sprite* box = ui::addSprite(
            hud, "txtbox_event_day.png",
            ui::at(0, winSize().height - 130).anchor(Anchor::Top).tag(RestaurantTag::Countdown));
        ui::addSprite(box, "icon_eventlist_start.png", ui::centerOf(box, {5, 0}).anchor(Anchor::Left));
        ui::addLabel(box, "", ui::onPicture(24, Colors::White),
                     ui::centerOf(box, {54, 0}).anchor(Anchor::Left).tag(RestaurantTag::CountdownLabel));
    }
    setEventTimer();
}

void GameLayer::hideEventTimerUi() {
    hud->removeChildByTag(RestaurantTag::Countdown);
}

// Without the box or a current event the label keeps its last text.
void GameLayer::setEventTimer() {
    auto* data = GameData::getInstance();
    const int event = data->getCurrentEvent();
    const Node* box = hud->getChildByTag(RestaurantTag::Countdown);
    if (!box || event == SeasonalEvent::None) return;
    box->getChildByTag<Label>(RestaurantTag::CountdownLabel)
        ->setString(countdownText(data->getTimerRemaining(SeasonalEvent::runningTimer(event))));
}
