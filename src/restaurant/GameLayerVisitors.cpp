/*
 * Sends customers to the truck, sells to them and keeps the menu stands up to date.
 * checkNpcSchedule sends either fever heroes or regulars, and a customer reports back through
 * customerCallback. Regulars queue in visitors and are taken out when they are served or give up;
 * fever heroes are not in that list. A sale ends in sellTo, which books it, refreshes the stock
 * and money labels and sends the customer off.
 */
#include "framework/Effects.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "restaurant/Customer.h"
#include "restaurant/GameLayer.h"
#include "restaurant/LargeOrderRules.h"
#include "restaurant/Owner.h"
#include "restaurant/StreetLayout.h"
#include "restaurant/StreetRules.h"
#include "shell/Analytics.h"
#include "state/GameData.h"
#include "state/TextFormat.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

namespace {

constexpr float kFeverHeroSeconds = 2;
constexpr float kEventHeroSeconds = 60;
constexpr float kClockSyncSeconds = 60;
constexpr int kTalkFirstVisitor = 2;
constexpr size_t kMenuSlots = 4;
constexpr float kStandScale = 0.8f;
constexpr Vec2 kBubbleAboveStand{0, 80};

void addEmptyStand(Node* parent, Vec2 stand) {
    ui::addSprite(parent, "img_empty_dish.png", ui::at(stand).anchor(Anchor::Bottom).scale(kStandScale));
    ui::addSprite(parent, "icon_cook_empty.png", ui::at(stand + kBubbleAboveStand).anchor(Anchor::Bottom));
    ui::addSprite(parent, "icon_txt_empty.png",
                  ui::at(stand + Vec2{0, 30}).anchor(Anchor::Bottom).scale(0.75f));
}

void reportMissingRecipe(int dishId) {
    const auto* database = UserDatabase::getInstance();
    if (database->getCurrentUser())
        GameUtil::sendTrackEvent("gmFoodData", "Error", formatText("objId_%d", dishId), database->getUid(),
                                 1);
}

} // namespace

void GameLayer::checkNpcSchedule(float dt) {
    // While the truck travels everything below pauses, including the clock timer.
    if (travelling) return;
    const auto* data = GameData::getInstance();
    data->feverActive ? sendFeverHeroes(dt) : sendRegulars(dt);
    if (data->getUserInt(UserDataKey::Level) >= kCritterLevel) {
        spawnDueCritters();
        collectForgottenItem();
    }
    clockTimer += dt;
    if (clockTimer > kClockSyncSeconds) {
        clockTimer = 0;
        UserDatabase::getInstance()->saveData(RecordKind::CurTime);
    }
}

void GameLayer::checkLargeOrderSchedule(float /*dt*/) {
    fillDueLargeOrders();
}

void GameLayer::sendFeverHeroes(float dt) {
    feverTimer += dt;
    if (feverTimer < kFeverHeroSeconds) return;
    feverTimer = 0;
    // The counter is raised first, so heroes are numbered from 1. With a count of 10, one comes
    // every 2 seconds and the tenth ends the fever.
    visitFeverHero(makeObjectId(ObjectIdPrefix::Hero, ++feverHeroesSent));
    if (feverHeroesSent >= feverHeroCount(truckSkin)) endFever();
}

void GameLayer::sendRegulars(float dt) {
    // Zero means that nobody is due.
    if (const int npcId = nextVisitor()) {
        visitNpc(npcId);
        holdRevisitWaits();
    }
    const int event = GameData::getInstance()->getCurrentEvent();
    if (event == SeasonalEvent::None) return;
    eventHeroTimer += dt;
    if (eventHeroTimer >= kEventHeroSeconds) {
        // The timer restarts even when the player is in another village; that turn passes without
        // a hero.
        eventHeroTimer = 0;
        if (villageType == event) visitFeverHero(drawEventHero(event));
    }
    setEventTimer();
}

Customer* GameLayer::addCustomer() {
    // Puts the customer on the street but not in visitors; callers that want a place in the queue
    // add it themselves.
    auto* customer = ui::add(street, create<Customer>());
    customer->lineBaseX = kStreetWidth;
    customer->delegate = this;
    return customer;
}

void GameLayer::visitNpc(int npcId) {
    Customer* visitor = addCustomer();
    visitor->setCustomer(npcId, 1);
    // The place in line is the queue length before joining: with two waiting, the newcomer gets
    // place 2, counted from 0.
    visitor->startVisit(static_cast<int>(visitors.size()));
    visitors.push_back(visitor);
}

void GameLayer::visitFeverHero(int heroId) {
    Customer* visitor = addCustomer();
    visitor->setFeverHero(heroId);
    // Takes place 0 without joining the queue, so it does not push regulars back.
    visitor->startVisit(0);
}

void GameLayer::customerCallback(Customer* visitor, int code) {
    switch (code) {
    case CustomerCode::Served: return sellTo(visitor);
    case CustomerCode::GaveUp: std::erase(visitors, visitor); break;
    case CustomerCode::TutorialArrival: return startDialogue(kTalkFirstVisitor, 0);
    }
}

void GameLayer::sellTo(Customer* visitor) {
    // A copy, so the values below do not depend on the visitor's order after this point.
    const Sale sale = visitor->order;
    ui::addGain(street, GainKind::Gold, sale.price,
                ui::at(visitor->getPosition() + Vec2{0, 100}).z(StreetZ::Gain));
    // Comes before the label updates, so that they show the figures after the sale.
    bookSale(sale);
    SoundManager::getInstance()->playEffectCoin(SoundScreen::Restaurant);
    setMenuItemCnt(sale.dish);
    setMoneyLabel();
    UserInventory::getInstance()->checkEventMoney(sale.dish, 1);
    visitor->isHero() ? leaveFeverHero(visitor, true) : leaveNpc(visitor, true, sale.liked);
}

void GameLayer::leaveNpc(Customer* visitor, bool paid, bool liked) {
    visitor->startLeave();
    visitor->startEmotion(!paid   ? CustomerEmotion::Angry
                          : liked ? CustomerEmotion::Happy
                                  : CustomerEmotion::Smile);
    // Frees the place in line as soon as the visitor turns to go. An unpaid visit ends here, with
    // no goodbye from the host and no saved record.
    std::erase(visitors, visitor);
    if (!paid) return;
    if (auto* host = street->getChildByTag<Owner>(RestaurantTag::Owner)) host->startByeAniWithoutTimer();
    UserDatabase::getInstance()->saveNpcData(visitor->getNpcId());
}

void GameLayer::leaveFeverHero(Customer* visitor, bool paid) {
    visitor->startLeave();
    visitor->startEmotion(paid ? CustomerEmotion::Smile : CustomerEmotion::Angry);
}

void GameLayer::setTodayMenu() {
    const std::vector<int>& menu = GameData::getInstance()->todayMenu;
    menuStands->removeAllChildren();
    for (size_t slot = 0; slot < kMenuSlots; ++slot) {
        // The stands run leftwards from the truck, 90 apart: 226, 316, 406 and 496 before kTruckX.
        // Dishes beyond the fourth get no stand.
        const Vec2 stand{kTruckX - 226 - 90 * slot, winSize().height / 2 + 107};
        slot < menu.size() ? addMenuDish(menu[slot], stand) : addEmptyStand(menuStands, stand);
    }
}

void GameLayer::addMenuDish(int dishId, Vec2 stand) {
    ui::addSprite(menuStands, "cook_object.png", ui::at(stand).anchor(Anchor::Bottom).scale(kStandScale));
    Sprite* bubble = ui::addSprite(menuStands, "txtbox_questinfo.png",
                                   ui::at(stand + kBubbleAboveStand).anchor(Anchor::Bottom));
    const gmFoodData* recipe = GameData::getInstance()->getFoodRecipeData(dishId);
    // Without a recipe there is no grade for the icon, so the stand keeps an empty bubble and no
    // stock label.
    if (!recipe) return reportMissingRecipe(dishId);
    const Vec2 icon = bubble->getBoundingBox().center() + Vec2{0, 10};
    const Vec2 badge = icon - Vec2{0, 30};
    ui::add(menuStands, GameUtil::getGameIconWithGrade(dishId, recipe->grade, kStandScale, false), icon);
    ui::addSprite(menuStands, "numbox_icon_normal_01.png", ui::at(badge).scale(kStandScale));
    // Tagged with the dish id so that setMenuItemCnt can find it; the text is empty until the call
    // below.
    ui::addLabel(menuStands, "", ui::white(18).fit(56), ui::at(badge).tag(dishId));
    setMenuItemCnt(dishId);
}

void GameLayer::setMenuItemCnt(int dishId) {
    // A dish that is not on a stand has no label, and selling it changes nothing here.
    if (auto* stock = menuStands->getChildByTag<Label>(dishId))
        stock->setString(std::to_string(UserInventory::getInstance()->getItemCnt(dishId)));
}
