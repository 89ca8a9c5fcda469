/*
 * Takes one visitor through a trip along the street. Building the figure also picks the first
 * order, because the stand to walk to follows from the dish. A walk to a stand ends in a short
 * pause, and the pause in a check of menu and stock: the visitor then reports a sale, picks again
 * and walks on, or gives up. What follows a report is up to the delegate.
 */
#include "restaurant/Customer.h"

#include "framework/Figures.h"
#include "restaurant/RestaurantCodes.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/UserInventory.h"

#include <algorithm>

namespace {

constexpr float kWalkSpeed = 150;
constexpr float kHeadHeight = 120;
constexpr int kMostReorders = 3;
// Indexed by the value of CustomerEmotion, so both lists must keep the same order.
constexpr const char* kEmotions[] = {"smile", "sleep", "surprise", "cry", "angry", "happy"};

// Checked on arrival, as menu and stock may both have changed during the walk.
bool canBeServed(int dish) {
    return std::ranges::count(GameData::getInstance()->todayMenu, dish) > 0 &&
           UserInventory::getInstance()->getItemCnt(dish) > 0;
}

} // namespace

void Customer::setCustomer(int id, float scale) {
    npcId = order.npcId = id;
    hero = false;
    build("human_ani", catalog::npc(id).skin(), scale);
}

void Customer::setFeverHero(int heroId) {
    npcId = heroId;
    hero = true;
    build("hero_ani", GameData::getInstance()->getHeroSkin(heroId), 1);
}

void Customer::build(const char* body, const std::string& skin, float scale) {
    // The animation names depend on the hero flag, which the callers therefore set first.
    skeleton = ui::add(this, ui::makeFigure(body, skin, idleAnimation()));
    setScale(scale);
    skeleton->skeleton->setMix(idleAnimation(), walkAnimation(), 0.1f);

    const float top = kHeadHeight * scale;
    face = ui::add(this, Spines::createWithFile("facebox", 0.7f), {0, kHeadHeight});
    questBox = ui::addSprite(this, "txtbox_questinfo.png", ui::at(0, top).anchor(Anchor::Bottom));
    questMark = ui::add(this, Spines::createWithFile("mark_qc", 1), {0, top + 12});
    for (Node* sign : std::initializer_list<Node*>{face, questBox, questMark})
        sign->setVisible(false);
    setQuest();
}

bool Customer::setQuest() {
    const auto* data = GameData::getInstance();
    // Only villagers have favourites. The count rises after a new pick, so the first reorder still
    // heeds them.
    const bool picky = !hero && reorderCount == 0;
    const VisitorOrder choice =
        chooseOrder(data->todayMenu, picky ? catalog::npc(npcId).favouriteFoods() : std::array<int, 4>{});
    order.dish = choice.dish;
    order.liked = choice.liked;
    order.price = choice.dish != 0 ? data->getFoodPrice(choice.dish) : 0;
    return choice.dish != 0;
}

void Customer::startVisit(int lineIndex) {
    reorderCount = 0;
    if (gmNpcData* npc = GameData::getInstance()->getNpc(npcId)) npc->lineNum = lineIndex;
    restartRevisitWait();
    moveTo(kEntrance, getLineUpPostion(lineIndex), false, kWalkSpeed + 50 * GameRandom::unit());
}

Vec2 Customer::getLineUpPostion(int /*lineIndex*/) const {
    // The place follows from the dish alone, so an order must be picked before the walk starts.
    return {lineBaseX - counterSpotOffset(GameData::getInstance()->todayMenu, order.dish), 0};
}

void Customer::restartRevisitWait() {
    auto* data = GameData::getInstance();
    if (gmNpcData* npc = data->getNpc(npcId))
        npc->cooltime = shortenedByDresses(static_cast<float>(drawRevisitWait(npcId)),
                                           static_cast<int>(data->dresses.size()));
}

void Customer::start_idle() {
    skeleton->startAnimation(idleAnimation(), true, true);
}

void Customer::start_walk() {
    skeleton->startAnimation(walkAnimation(), true, true);
}

void Customer::moveTo(Vec2 from, Vec2 to, bool removeAtEnd, float speed) {
    // A walk or pause still running would call moveEnd a second time.
    stopAllActions();
    setDirection(to.x >= from.x ? 1 : 0);
    face->setScaleX(getScaleX()); // Undoes the mirroring.
    setPosition(from);
    start_walk();
    // The time follows from the distance: 300 units at a speed of 150 take 2 seconds.
    runAction(act::sequence(act::moveTo(from.distance(to) / speed, to),
                            act::call([this, removeAtEnd] { removeAtEnd ? moveEnd(true) : moveDelay(); })));
}

void Customer::moveDelay() {
    start_idle();
    runAction(
        act::sequence(act::delay(0.5f + 0.5f * GameRandom::unit()), act::call([this] { moveEnd(false); })));
}

void Customer::moveEnd(bool removeAtEnd) {
    if (removeAtEnd) return removeFromParent();
    if (GameData::getInstance()->getTutoStep() == TutorialStep::FirstSale)
        return report(CustomerCode::TutorialArrival);
    if (canBeServed(order.dish)) return report(CustomerCode::Served);
    // An empty menu ends the visit at once. Otherwise the count goes from 0 to 3 over three
    // reorders, and the fourth failed check gives up.
    if (!setQuest() || reorderCount >= kMostReorders) return giveUp();
    moveTo(getPosition(), getLineUpPostion(0), false, kWalkSpeed);
    ++reorderCount;
}

void Customer::giveUp() {
    startLeave();
    startEmotion(GameRandom::unit() <= 0.5f ? CustomerEmotion::Angry : CustomerEmotion::Cry);
    report(CustomerCode::GaveUp);
}

void Customer::startLeave() {
    restartRevisitWait();
    // The walk out ends in removeFromParent, without a pause or another check.
    moveTo(getPosition(), kEntrance, true, kWalkSpeed);
}

void Customer::startEmotion(CustomerEmotion emotion) {
    face->setVisible(true);
    // Surprise plays once; the other emotions loop.
    face->startAnimation(kEmotions[static_cast<int>(emotion)], emotion != CustomerEmotion::Surprise, true);
}

void Customer::report(int code) {
    if (delegate) delegate->customerCallback(this, code);
}
