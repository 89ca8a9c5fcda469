/*
 * Builds the restaurant street and redraws it when the village, truck skin or season changes.
 * setBackground swaps the scenery layers, road, merchant and music, while drawCart puts up the
 * truck, its signs, the host, the desk and the weather. Nodes are found again by tag, so a redraw
 * first removes what carries the tag and then adds the new one. The scenery, the merchant and the
 * fireflies hang on world, which scrolls; the truck and the snow hang on street. villageType and
 * truckSkin are stored here and read by the other steps, so they are set before anything that
 * depends on them.
 */
#include "framework/Figures.h"
#include "framework/SoundManager.h"
#include "platform/engine/Particles.h"
#include "restaurant/GameLayer.h"
#include "restaurant/Owner.h"
#include "restaurant/StreetLayout.h"
#include "restaurant/Villages.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/TextFormat.h"

#include <algorithm>

namespace {

constexpr float kDeskRightX = kTruckX - 166;
constexpr float kSignY = 148;
/// The summer truck's sign stands on its roof.
constexpr Vec2 kRaisedSignShift{50, 220 - kSignY};
constexpr float kLevelAboveSign = 66;
constexpr float kNameAboveSign = 29;
constexpr float kDriveInStart = -200;
constexpr float kDriveInSlowdown = 100;
// Horizontal distance within a single move event; the total since touch down is judged separately
// in onTouchMoved.
constexpr float kDragThreshold = 5;
constexpr int kFireflyCount = 8;
constexpr float kFireflyGap = 150;

/// Already falling all the way down to the road.
Particles* makeSnow() {
    Particles::Recipe recipe = Particles::snow();
    // A flake lives just long enough to cross the screen height plus 100. At height 1100 and speed
    // 100 that is 12 seconds, and the loop below then runs 24 half-second updates, so the snow is
    // already spread over the whole fall when it first shows.
    recipe.life = (winSize().height + 100) / recipe.speed;
    recipe.endColor = Color::White;
    auto* snow = create<Particles>(recipe);
    for (float age = 0; age < recipe.life; age += 0.5f)
        snow->update(0.5f);
    return snow;
}

/// Where a firefly is first put, and where it is spread to.
struct FireflyBand {
    // Upper edge of the band, measured up from the middle of the screen.
    float top;
    // How far the band reaches down from top; 600 and 250 give heights from 350 to 600 above the
    // middle.
    float depth;
};
constexpr FireflyBand kFirstFireflyBand{550, 200};
constexpr FireflyBand kFireflyBand{600, 250};

Vec2 drawFireflyPlace(FireflyBand band = kFireflyBand) {
    // For a unit() between 0 and 1, x runs from 200 short of the street's right end down to 100.
    const float x = kStreetWidth - 200 - GameRandom::unit() * (kStreetWidth - 300);
    return {x, winSize().height / 2 + band.top - band.depth * GameRandom::unit()};
}

} // namespace

void GameLayer::setBackgroundWithEvent() {
    setBackground(storedVillageType());
}

void GameLayer::setBackground(int village) {
    setBackImg(village);
    // The leftmost position moveBackground allows is the screen width minus kStreetWidth, so the
    // view opens 300 units short of the street's right end.
    world->setPosition(winSize().width - kStreetWidth + 300, restingWorldY);
    world->removeChildByTag(RestaurantTag::TownSign);
    ui::addSprite(
        world, "img_goto_town.png",
        ui::at(100, streetY()).anchor(Anchor::Bottom).z(StreetZ::Kerb).tag(RestaurantTag::TownSign));
}

void GameLayer::setBackImg(int village) {
    const int event = GameData::getInstance()->getCurrentEvent();
    // Must be set before addMerchant below, which looks up the merchant by villageType.
    villageType = village;
    GameData::setVillageType(village);
    // Picture numbers start at 1 while the array starts at 0. The last layer is the front one,
    // whose width sets the pace for the others in updateBackground.
    for (int i = 0; i < std::ssize(scenery); ++i) {
        world->removeChild(scenery[i]);
        scenery[i] = ui::addSprite(world, sceneryPicture(village, i + 1, event == village),
                                   ui::at(0, streetY()).anchor(Anchor::BottomLeft));
    }
    // The tree is a child of the front layer, so it scrolls with that layer and goes when the
    // layer is replaced. It depends on the running event alone, not on the village shown.
    if (event == SeasonalEvent::Santa) ui::addLoop(scenery.back(), "eff_bg_xmas_tree", "animation", {340, 0});
    // In front of the street, up to its line.
    world->removeChildByTag(RestaurantTag::Road);
    ui::addSprite(world, villageOf(village).road,
                  ui::at(0, winSize().height / 2 - 88)
                      .anchor(Anchor::BottomLeft)
                      .z(StreetZ::Street)
                      .tag(RestaurantTag::Road));
    // Events and villages share one numbering, so equality means that the event takes place in
    // this very village.
    addMerchant(event == village);
    // The ordinary tracks must stay numbered in the order of the village types, because the
    // village is added to the first one.
    SoundManager::getInstance()->playBackgroundMusic(event == village ? Sound::MusicEvent
                                                                      : Sound::MusicHome + village);
    event == SeasonalEvent::None ? hideEventTimerUi() : showEventTimerUi();
    // The new layers were all added at x 0 and need their offsets for the current scroll position.
    updateBackground(0);
}

// A village without a merchant skin gets no merchant, and tapLandmark then finds no tag to react
// to. Outside the event the merchant stands there without the stall and the light beams, which are
// its children and vanish along with it.
void GameLayer::addMerchant(bool eventRunning) {
    world->removeChildByTag(RestaurantTag::Merchant);
    const char* skin = villageOf(villageType).merchantSkin;
    if (!skin) return;
    Spines* merchant = ui::add(world, ui::makeFigure("human_ani", skin, "idle"),
                               ui::at(480, streetY()).z(StreetZ::Kerb).tag(RestaurantTag::Merchant));
    if (!eventRunning) return;
    ui::addLoop(merchant, "obj_eventshop_flatplate", "animation", {0, 0});
    ui::addLoop(merchant, "eff_bg_beamlight", "animation", {500, 0});
    ui::addLoop(merchant, "eff_bg_beamlight", "animation", {1000, 0})->setScaleX(-1);
}

void GameLayer::drawCart() {
    using enum RestaurantTag::Tag;
    // The using enum makes the plain name Owner mean the tag here, which is why the class is
    // written ::Owner below. Truck is not listed because addTruck removes the old one itself.
    for (int tag : {Owner, TruckSign, LevelLabel, NameLabel, Desk, Snow})
        street->removeChildByTag(tag);
    addTruck(kTruckX, "idle");

    auto* host = ui::add(street, create<::Owner>(), ui::at(kTruckX, 0).z(1).tag(Owner));
    host->setSkin("cook_mc");
    host->setDirection(0);
    host->setMainSpineScale(1);
    // Needs the host already on the street; it replaces the skin set above when a saved dress
    // exists.
    setMainCharactorSkin();

    const auto* data = GameData::getInstance();
    ui::addSprite(street, "img_sign.png", ui::at(0, 0).anchor(Anchor::Bottom).tag(TruckSign));
    ui::addLabel(street, formatText("LV.%d", data->getLevel()), ui::light(20).fit(76),
                 ui::at(0, 0).tag(LevelLabel));
    ui::addLabel(street, data->getNickname(), ui::light(22).bold().fit(128), ui::at(0, 0).tag(NameLabel));
    // addTruck has already called this, but before the sign and labels existed. The second call
    // moves them from 0,0 to their places.
    setTruckSkin();
    ui::addSprite(street, "desk_01.png",
                  ui::at(kDeskRightX, 0).anchor(Anchor::BottomRight).scale(0.8f).tag(Desk));

    addWeather();
    checkEventPeriod();
    setTodayMenu();
}

// Keeps a single truck on the street, whether parked by drawCart or driving in from moveCart. The
// negative scale mirrors the figure.
Node* GameLayer::addTruck(float x, const char* animation) {
    street->removeChildByTag(RestaurantTag::Truck);
    Spines* truck = ui::addLoop(street, "ani_cart", animation, ui::at(x, 0).tag(RestaurantTag::Truck));
    truck->setScaleX(-1);
    setTruckSkin();
    return truck;
}

void GameLayer::setTruckSkin() {
    const auto* data = GameData::getInstance();
    // The stored copy also decides in sendFeverHeroes how many heroes a fever brings.
    truckSkin = data->getUserInt(UserDataKey::TruckSkin);
    if (auto* truck = street->getChildByTag<Spines>(RestaurantTag::Truck))
        truck->setSkin(formatText("cart%d", truckLook(truckSkin, data->getUserInt(UserDataKey::TruckLevel))));
    // The name and level hang 29 and 66 above the sign's foot. Normally the three heights are 148,
    // 177 and 214; on the summer truck they are 220, 249 and 286, all shifted 50 to the right.
    // Parts not yet on the street are skipped.
    const Vec2 sign = Vec2{kTruckX, kSignY} + (truckSkin == TruckSkin::Summer ? kRaisedSignShift : Vec2{});
    for (const auto& [tag, height] : {std::pair{RestaurantTag::TruckSign, 0.0f},
                                      {RestaurantTag::LevelLabel, kLevelAboveSign},
                                      {RestaurantTag::NameLabel, kNameAboveSign}})
        if (Node* part = street->getChildByTag(tag)) part->setPosition(sign + Vec2{0, height});
}

void GameLayer::setMainCharactorSkin() {
    const catalog::Dress dress = catalog::dress(GameData::getSavedDress());
    auto* host = street->getChildByTag<Owner>(RestaurantTag::Owner);
    if (host && dress.exists()) host->setSkin(dress.skin());
}

void GameLayer::addWeather() {
    // The fireflies are children of world and kept in a list, so the tag removal in drawCart does
    // not reach them.
    removeFireflies();
    if (villageType == VillageType::Santa) {
        ui::add(street, makeSnow(),
                ui::at(kDeskRightX, winSize().height).z(StreetZ::Weather).tag(RestaurantTag::Snow));
    }
    if (villageType != VillageType::Home) return;
    for (int i = 0; i < kFireflyCount; ++i) {
        Spines* firefly = ui::addLoop(world, "firefly", "animation",
                                      ui::at(drawFireflyPlace(kFirstFireflyBand)).z(StreetZ::Sky));
        // This blend adds light in proportion to how dark the background is: 0.5 over 0.5 gives
        // 0.75, and the sum cannot pass full white.
        firefly->skeleton->setBlendFunc({BlendFactor::OneMinusDstColor, BlendFactor::One});
        firefly->skeleton->setOpacity(128);
        fireflies.push_back(firefly);
    }
    // Runs after the loop because it spreads the whole list.
    setFlyCoord();
}

void GameLayer::removeFireflies() {
    // The list is emptied before the nodes are removed, so it holds no pointers to fireflies that
    // are gone.
    for (Node* firefly : std::exchange(fireflies, {}))
        firefly->removeFromParent();
}

void GameLayer::setFlyCoord() {
    // A slot is compared only with the lower ones, which already have their final places, so slot
    // 0 takes its first draw. If the tries run out, the last draw is used even when it is too
    // close.
    for (int slot = 0; slot < std::ssize(fireflies); ++slot) {
        Vec2 place = drawFireflyPlace();
        // Seven others can leave next to no room, so the search has an end.
        for (int attempt = 0; attempt < 100 && !checkFlyCoord(slot, place); ++attempt)
            place = drawFireflyPlace();
        fireflies[slot]->setPosition(place);
    }
}

bool GameLayer::checkFlyCoord(int slot, Vec2 point) const {
    // True for slot 0, as there is nothing to compare; a distance of exactly kFireflyGap is
    // accepted.
    return std::all_of(fireflies.begin(), fireflies.begin() + slot, [point](const Node* other) {
        return other->getPosition().distance(point) >= kFireflyGap;
    });
}

// The truck rides for 6 seconds to 100 units before its parking place and eases over the rest in 1
// second. Touches are switched off for the ride, and the camera follows until tutoMoveEnd stops it
// and starts the given talk.
void GameLayer::moveCart(int talk) {
    setAllTouch(false);
    Node* truck = addTruck(kDriveInStart, "run");
    startFollowAction(truck, world);
    truck->runAction(act::sequence(act::moveTo(6, {kTruckX - kDriveInSlowdown, 0}),
                                   act::easeSineOut(act::moveTo(1, {kTruckX, 0})),
                                   act::call([this, talk] { tutoMoveEnd(talk); })));
}

void GameLayer::moveBackground(float dx) {
    if (std::abs(dx) > kDragThreshold) dragged = true;
    // Keeps the street covering the screen: with a screen 700 wide and a street of 2000, x stays
    // between -1300 and 0.
    world->setPositionX(std::max(std::min(world->getPositionX() + dx, 0.0f), winSize().width - kStreetWidth));
}

/// While the street scrolls through the range of its front layer, each layer scrolls through its own.
void GameLayer::updateBackground(float /*dt*/) {
    const float x = world->getPositionX();
    const auto range = [](const Sprite* layer) { return layer->getWidth() - winSize().width; };
    const float frontRange = range(scenery.back());
    // The offset makes up for the part of world's movement that a narrower layer must not follow.
    // With a front range of 1000, a layer range of 400 and x at -500, the layer moves to 300 and
    // appears at -200, half of its own range. The front layer must be wider than the screen, as
    // its range is the divisor.
    for (Sprite* layer : scenery)
        if (layer != scenery.back()) layer->setPositionX(-(x * (frontRange - range(layer)) / frontRange));
    // Cancels the scrolling, so the banner stays in the middle of the screen.
    if (Node* banner = world->getChildByTag(RestaurantTag::FeverBanner))
        banner->setPositionX(winSize().width / 2 - x);
}
