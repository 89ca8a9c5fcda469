// What the screen checks by itself: news for its buttons, and discoveries that the collection has missed.

#include "framework/Figures.h"
#include "goals/QuestBanner.h"
#include "restaurant/GameLayer.h"
#include "restaurant/NewsRules.h"
#include "restaurant/RestaurantDialogs.h"
#include "restaurant/StreetLayout.h"
#include "state/GameData.h"
#include "state/SettingKeys.h"
#include "state/UserDatabase.h"

namespace Tag = GameLayerMenuTag;

// Also called with 0 when a dish is upgraded or a large-order alert is taken down; the elapsed
// time plays no part. Nothing below runs until the tutorial is finished.
void GameLayer::checkEventSchedule(float /*dt*/) {
    const auto* data = GameData::getInstance();
    if (data->getTutoStep() < TutorialStep::Finished) return;
    checkEventEnd();
    checkNewmarkAchievement();
    checkNewMarks();
    if (auto* banner = getChildByTag<QuestBanner>(RestaurantTag::QuestBanner)) banner->check();
    if (data->isTimerDue(TimerId::Balloon)) showBalloon();
    // The tag lookup keeps repeated checks from stacking a second alert on the first.
    if (hudButton(Tag::LargeOrders)->isEnabled() && hasArrivedLargeOrder() &&
        !street->getChildByTag(RestaurantTag::OrderAlert))
        ui::addLoop(street, "eff_ui_huge_request", "animation2",
                    ui::at(kTruckX - 70, 300).tag(RestaurantTag::OrderAlert));
}

void GameLayer::checkNewmarkAchievement() {
    if (hasClaimableAchievement()) markAsNew(Tag::Achievements);
}

// Marks are added here and, apart from Manage, taken off when the button is pressed. markAsNew
// passes over a button that is still locked.
void GameLayer::checkNewMarks() {
    const auto* data = GameData::getInstance();
    if (hasDeliverableLargeOrder()) markAsNew(Tag::LargeOrders);
    if (!data->newIds.empty()) markAsNew(Tag::Collection);
    if (hasFullExpeditionBag()) markAsNew(Tag::Dungeon);
    if (hasVillageReward()) markAsNew(Tag::Village);
    // Pressing the tab is what clears its mark, so an open shop is left out.
    if (bottomState != BottomPanel::Shop && hasShopReward()) markAsNew(Tag::ShopTab);
    data->recipeUpgradeReady ? markAsNew(Tag::Manage) : removeNewMark(Tag::Manage);
}

/// Once for each installation.
void GameLayer::checkCollectionBookWithHero() {
    if (Settings::getInstance()->getInt(SettingKey::CollectionChecked) != 0) return;
    auto* data = GameData::getInstance();
    bool discovered = false;
    // The |= calls addOpenedItem for each hero even once discovered is true; a || would skip the
    // rest.
    for (const gmHeroData& hero : data->heroes)
        discovered |= data->addOpenedItem(hero.heroId);
    if (discovered) UserDatabase::getInstance()->saveCollection();
    Settings::getInstance()->setInt(SettingKey::CollectionChecked, 1);
}

void GameLayer::checkDalgona() {
    const auto* data = GameData::getInstance();
    if (data->getTutoStep() >= TutorialStep::Finished &&
        data->isExistOpenedItem(ObjectId::FallbackIngredient))
        revealNewRecipes();
}

// The list is emptied before checkMakableFood, so what it holds afterwards comes from this call.
// Returns false, with nothing revealed or saved, when it is still empty.
bool GameLayer::revealNewRecipes() {
    auto* data = GameData::getInstance();
    data->newRecipeIds.clear();
    data->checkMakableFood();
    if (data->newRecipeIds.empty()) return false;
    reveal(data->newRecipeIds, ScreenZ::Panel);
    UserDatabase::getInstance()->saveCollection();
    return true;
}

// Reads Review but does not set it: largeOrderDelivered and the ReviewAccepted answer store the 1
// that ends the asking.
void GameLayer::openReviewPopup() {
    if (GameData::getInstance()->getUserInt(UserDataKey::Review) != 0) return;
    setAllTouch(false);
    askForReview({this, ScreenZ::Popup});
}
