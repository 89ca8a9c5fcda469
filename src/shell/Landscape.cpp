/*
 * Builds an endless drive out of strips, each made of two copies of one picture. init() stacks the
 * plain sky colour, the upper sky, five scenery layers, the truck and the road, in that order,
 * because at equal z the later child lies in front. update() then moves the strips to the right,
 * which makes the truck seem to drive left, until driveOff() stops them and moves the truck
 * itself.
 */
#include "shell/Landscape.h"

#include "framework/Figures.h"
#include "restaurant/RestaurantCodes.h"
#include "restaurant/Villages.h"
#include "state/GameData.h"
#include "state/TextFormat.h"

namespace {

constexpr std::array kLayerOverlaps{2.0f, 200.0f, 200.0f, 0.0f, 0.0f}; // from the sky to the front
constexpr float kSpeedPerLayer = 50;
constexpr float kRoadSpeed = 250;
constexpr float kHorizonY = 128;
constexpr float kTruckY = 120;
constexpr int kRoadZ = 1;

/// Behind the pictures.
Color skyColor(int village) {
    switch (village) {
    case VillageType::Dark: return {83, 59, 81};
    case VillageType::Santa: return {222, 237, 252};
    case VillageType::Cherry: return {159, 217, 254};
    case VillageType::Summer: return {85, 159, 255};
    default: return {39, 35, 48};
    }
}

/// On a screen taller than the sky's picture, its topmost colour goes on upwards.
Node* makeUpperSky(const std::string& picture) {
    // Starts one unit below the picture's top edge so that no gap shows: a picture 1000 high puts
    // the seam at 1127.
    const float seamY = kHorizonY + Texture::get(picture)->size().height - 1;
    auto* sky = create<Sprite>(picture, Rect{1, 1, 1, 1});
    sky->setAnchorPoint(Anchor::BottomLeft);
    sky->setPosition(0, seamY);
    // A screen that ends below the seam gets a height of 0, not a negative one.
    sky->setContentSize({winSize().width, std::max(0.0f, winSize().height - seamY)});
    return sky;
}

} // namespace

Landscape::Look Landscape::playersLook() {
    const GameData* data = GameData::getInstance();
    const int skin = data->getUserInt(UserDataKey::TruckSkin);
    // A stored skin outside the known range falls back to the default wagon and never reaches
    // truckLook().
    const bool known = skin >= TruckSkin::Plain && skin <= TruckSkin::Summer;
    return {.village = GameData::getVillageType(),
            .wagon = known ? truckLook(skin, data->getUserInt(UserDataKey::TruckLevel)) : Look::kDefaultWagon,
            .truckZ = kRoadZ};
}

bool Landscape::init() {
    addChild(create<LayerColor>(skyColor(look.village)));
    addChild(makeUpperSky(sceneryPicture(look.village, 1, false)));
    for (int layer = 1; layer <= std::ssize(kLayerOverlaps); ++layer) {
        // Nearer layers pass faster: layers 2 to 5 move at 100, 150, 200 and 250 a second, the
        // last as fast as the road. Layer 1 stands still unless the look lets the sky move.
        const float speed = layer > 1 || look.skyMoves ? kSpeedPerLayer * static_cast<float>(layer) : 0;
        addStrip(sceneryPicture(look.village, layer, false), kHorizonY, speed, kLayerOverlaps[layer - 1]);
    }
    const std::string skin = look.wagon == Look::kDefaultWagon ? "" : formatText("wagon%d", look.wagon);
    truck = ui::add(this, ui::makeFigure("ani_wagon", skin, "run"),
                    ui::at(winSize().width * 3 / 4, kTruckY).z(look.truckZ));
    addStrip(villageOf(look.village).road, 0, kRoadSpeed, 0, false, kRoadZ);
    scheduleUpdate();
    return true;
}

void Landscape::addStrip(const std::string& picture, float y, float speed, float overlap, bool secondOnLeft,
                         int z) {
    Node* first = ui::addSprite(this, picture, ui::at(0, y).anchor(Anchor::BottomLeft).z(z));
    // On the left, the second copy's right edge reaches into the first by the overlap: width 1000
    // and overlap 200 put it at -800.
    const float secondX = secondOnLeft ? overlap - first->getWidth() : first->getWidth();
    Node* second = ui::addSprite(this, picture, ui::at(secondX, y).anchor(Anchor::BottomLeft).z(z));
    strips.push_back({{first, second}, speed, overlap});
}

void Landscape::update(float dt) {
    for (const Strip& strip : strips) {
        const auto [first, second] = strip.copies;
        for (Node* copy : strip.copies)
            copy->setPositionX(copy->getPositionX() + strip.speed * dt);
        // A copy that has left the screen on the right goes behind the other one. With width 1000,
        // overlap 200 and the other copy at 400, it lands at -400 and covers up to 600. To leave
        // no gap, a picture must be at least as wide as the screen plus the overlap.
        for (auto [copy, other] : {std::pair{first, second}, std::pair{second, first}})
            if (copy->getPositionX() > winSize().width)
                copy->setPositionX(other->getPositionX() - other->getWidth() + strip.overlap);
    }
}

void Landscape::driveOff() {
    // Without update() the strips stay where they are, while the truck moves by its own action.
    unscheduleUpdate();
    truck->runAction(act::moveTo(2, {0, kTruckY}));
}
