/*
 * Carries out the player's deeds at the truck and in the street as series of taps. They all start
 * from the restaurant screen through goTo, directly or by way of tapChef, openFromTruck or
 * openManagement, which also clears away what an earlier deed left open. Many therefore end
 * without closing their panel. A button or row that must be there and is not ends the deed with a
 * ScriptError, while deeds that depend on chance look first and do nothing if there is nothing to
 * tap.
 */
#include "framework/DialogueLayer.h"
#include "framework/Spines.h"
#include "goals/AchievementPopup.h"
#include "goals/AchievementRules.h"
#include "goals/BoxOpenPopup.h"
#include "kitchen/Chef.h"
#include "kitchen/GameBottom_Cook.h"
#include "kitchen/LargeOrderPopup.h"
#include "kitchen/ManagePopup.h"
#include "playthrough/Deeds.h"
#include "playthrough/Means.h"
#include "playthrough/Screen.h"
#include "restaurant/Animals.h"
#include "restaurant/BalloonPopup.h"
#include "restaurant/Customer.h"
#include "restaurant/StreetLayout.h"
#include "restaurant/Villages.h"
#include "shop/DarkVilEventPopup.h"
#include "shop/GameBottom_Shop.h"
#include "state/TextData.h"
#include "support/Hands.h"
#include "text/common.h"
#include "text/goals.h"
#include "text/hero_screens.h"
#include "text/host.h"
#include "text/kitchen.h"
#include "text/restaurant.h"
#include "text/shop.h"

#include <algorithm>

using namespace screen;
using means::game;

namespace {

constexpr float kChestHeight = 60; // of a figure, above its feet

// What the tap does depends on the chef: cook and upgradeChef need an idle one, whose panel then
// opens, while hurry is meant for one who is cooking. Tags are not unique in the scene, so the
// type is tested too.
void tapChef(int number) {
    goTo(GameState::Restaurant);
    const auto isChef = [number](Node& node) {
        return node.getTag() == number && dynamic_cast<Chef*>(&node);
    };
    tap(await([&] { return search(scene(), isChef); }, "the chef").convertToWorldSpace({0, kChestHeight}));
}

template <class Popup>
Popup& openFromTruck(int buttonText) {
    goTo(GameState::Restaurant);
    tapText(buttonText);
    return await<Popup>();
}

ManagePopup& openManagement(int tabText) {
    auto& popup = openFromTruck<ManagePopup>(Text::TodaysMenu);
    // The popup opens on today's menu, so that tab needs no tap.
    if (tabText != Text::TodaysMenu) tapText(popup, tabText);
    return popup;
}

} // namespace

void deeds::claimQuest() {
    goTo(GameState::Restaurant);
    tapPicture("button_questbar_get.png");
    followAlong();
    if (hands::type("Soup Wagon")) tapText(Text::Ok); // The lesson that asks for the truck's name.
    closeAll();
}

void deeds::setMenu(const std::vector<int>& dishes) {
    // A copy, because the taps below change the menu itself. Dishes are taken off before others
    // are put on, so that there is a free slot for them: from {1, 2, 3} to {2, 4}, the taps are 1,
    // 3 and 4.
    const std::vector<int> before = game().todayMenu;
    ManagePopup& popup = openManagement(Text::TodaysMenu);
    for (int dish : before)
        if (!std::ranges::count(dishes, dish)) tap(row(popup, dish));
    for (int dish : dishes)
        if (!std::ranges::count(before, dish)) tap(row(popup, dish));
    closeAll();
}

void deeds::cook(int chef, int dish) {
    tapChef(chef);
    auto& panel = await<GameBottom_Cook>();
    tap(row(panel, dish));
    tapPicture(panel, "button_minus.png");
    tapPicture(panel, "button_make.png");
}

void deeds::hurry(int chef) {
    tapChef(chef);
}

void deeds::upgradeChef(int chef, cooking::Upgrade kind) {
    tapChef(chef);
    auto& panel = await<GameBottom_Cook>();
    tapText(panel, Text::Upgrade);
    // The rows are tagged with the value of the upgrade kind. The call throws if the button does
    // not show this picture within ten seconds, so the price has to be in hand beforehand.
    tapPicture(row(panel, static_cast<int>(kind)), "button_hassan_upgrade_on.png");
}

void deeds::hireChef() {
    goTo(GameState::Restaurant);
    tapPicture("icon_hassan_add.png");
    tapText(Text::Buy);
}

void deeds::upgradeTruck() {
    tapPicture(openManagement(Text::Truck), "button_truck_upgrade.png");
    tapText(Text::Buy);
}

void deeds::upgradeRecipe(int dish) {
    ManagePopup& popup = openManagement(Text::RecipesTab);
    tap(row(popup, dish));
    tapPicture(popup, "button_foodup_on.png");
}

void deeds::wear(int dress) {
    tapText(row(openManagement(Text::ClosetTab), dress), Text::TryOutfitOn);
    tapText(Text::WearOutfit);
}

void deeds::deliverOrder(int seq) {
    // A visitor may have bought one of the portions on the way here.
    Node& order = row(openFromTruck<LargeOrderPopup>(Text::OrdersButton), seq);
    // Looks without waiting, so an order that can no longer be sent is passed over where
    // tapPicture would throw.
    if (Node* button = findPicture(order, "button_send_on.png")) tap(*button);
}

void deeds::buyOrderSlot() {
    tapPicture(openFromTruck<LargeOrderPopup>(Text::OrdersButton), "box_hugequest_add.png");
    tapText(Text::Buy);
}

void deeds::claimAchievements() {
    auto& popup = openFromTruck<AchievementPopup>(Text::GoalsButton);
    // On these two tabs rewards are claimed one by one; the repeatable ones have a single button
    // for all and are handled after the loop.
    for (const auto& [type, tab] : {std::pair{AchievementType::Daily, Text::DailyMissionsTab},
                                    {AchievementType::Stepped, Text::MilestonesTab}}) {
        if (!hasAchievementNews(type)) continue;
        tapText(popup, tab);
        // Searches again after each claim, as the list may have changed, and ends when no such
        // button is left.
        while (Node* claim = findPicture(popup, "button_achivement_on.png"))
            tap(*claim);
    }
    if (!hasAchievementNews(AchievementType::Repeatable)) return;
    tapText(popup, Text::RepeatableTab);
    tapText(popup, Text::CollectAll);
}

void deeds::lookAtChallenges() {
    tapText(openFromTruck<AchievementPopup>(Text::GoalsButton), Text::ChallengesTab);
}

void deeds::buyWithMedals(int nameText) {
    auto& shop = openFromTruck<GameBottom_Shop>(Text::Shop);
    tapText(shop, Text::ShopMedalsTab);
    tapText(shop, nameText);
    tapText(tr(Text::BuyCount, 1));
    // Waits until the box has finished opening, but goes on after 20 seconds in any case.
    hands::waitUntil([] { return !find<BoxOpenPopup>(); }, 20);
}

void deeds::catchCritters(bool wholeStreet) {
    goTo(GameState::Restaurant);
    const auto isWaiting = [wholeStreet](Node& node) {
        // Without wholeStreet, just a critter already on the screen counts, which saves dragging
        // the street. One critter is caught per call.
        const float x = node.convertToWorldSpace({}).x;
        return (wholeStreet || (x > 0 && x < winSize().width)) && dynamic_cast<Animals*>(&node);
    };
    if (Node* critter = search(scene(), isWaiting)) tapInStreet(*critter, 20);
}

void deeds::collectBalloon() {
    goTo(GameState::Restaurant);
    hands::wait(5); // It is still coming down.
    tapInStreet(await<BalloonPopup>(), kChestHeight);
    tapText(Text::Buy);
    tapText(Text::HostFinish);
}

void deeds::travel(int village) {
    constexpr double kDriveSeconds = 10;
    goTo(GameState::Restaurant);
    tapText(Text::MapButton);
    // The pictures are numbered from 1 and the villages from 0: village 2 is event_map_icon03.png.
    tapPicture(formatText("event_map_icon0%d.png", village + 1));
    hands::wait(kDriveSeconds);
    followAlong();
}

void deeds::startFestival() {
    goTo(GameState::Restaurant);
    // After his welcome the host comes back when the street is shown anew.
    if (!find<Customer>(scene(), RestaurantTag::EventHost)) {
        goTo(GameState::Village);
        goTo(GameState::Restaurant);
    }
    // Held by a handle, since he may leave the street between two tries.
    const Handle<Node> host = find<Customer>(scene(), RestaurantTag::EventHost);
    // A critter or a heap on the ground in front of him takes the tap first.
    for (int tries = 0; host && tries < 4 && !find<DialogueLayer>(); ++tries) {
        tapInStreet(*host, kChestHeight);
        hands::wait(0.5);
    }
    // With no talk after four tries the deed ends quietly, and the caller has to see from the game
    // whether the festival has begun.
    if (!find<DialogueLayer>()) return;
    followAlong();
    tapText(Text::StartFestival);
    hands::wait(2);
}

void deeds::buyOutfit(int dress) {
    goTo(GameState::Restaurant);
    tapInStreet(await([] { return find<Spines>(scene(), RestaurantTag::Merchant); }, "the merchant"),
                kChestHeight);
    followAlong();
    // The dress number serves as the id of the text to tap here, whereas wear uses it as the tag
    // of a row.
    tapText(await<DarkVilEventPopup>(), dress);
    tapText(Text::Buy);
}
