#include "shell/Landscape.h"

#include "framework/Figures.h"
#include "state/GameData.h"
#include "state/TextFormat.h"

namespace {

struct Scenery {
    const char* layers;
    const char* road;
    Color sky; ///< Behind the pictures.
};

constexpr std::array kLayerOverlaps{2.0f, 200.0f, 200.0f, 0.0f, 0.0f}; // from the sky to the front
constexpr float kSpeedPerLayer = 50;
constexpr float kRoadSpeed = 250;
constexpr float kHorizonY = 128;
constexpr float kTruckY = 120;

Scenery sceneryOf(int village) {
    switch (village) {
    case VillageType::Dark: return {"hallow_bg0%d.png", "bg06.png", {83, 59, 81}};
    case VillageType::Santa: return {"snow_bg0%d.png", "snow_bg06.png", {222, 237, 252}};
    case VillageType::Cherry: return {"spring_bg0%d.png", "bg06.png", {159, 217, 254}};
    case VillageType::Summer: return {"summer_bg0%d.png", "summer_bg06.png", {85, 159, 255}};
    default: return {"bg0%d.png", "bg06.png", {39, 35, 48}};
    }
}

} // namespace

Landscape::Look Landscape::playersLook() {
    const GameData* data = GameData::getInstance();
    const std::array wagons{data->getUserInt(UserDataKey::TruckLevel) + 1, 5, 6, 7, 9};
    const int skin = data->getUserInt(UserDataKey::TruckSkin);
    const bool known = skin >= 0 && skin < std::ssize(wagons);
    return {GameData::getVillageType(), formatText("wagon%d", known ? wagons[skin] : 1)};
}

bool Landscape::init() {
    const Scenery scenery = sceneryOf(look.village);
    addChild(create<LayerColor>(scenery.sky));
    for (int layer = 1; layer <= std::ssize(kLayerOverlaps); ++layer) {
        const float speed = layer > 1 || look.skyMoves ? kSpeedPerLayer * static_cast<float>(layer) : 0;
        addStrip(formatText(scenery.layers, layer), kHorizonY, speed, kLayerOverlaps[layer - 1]);
    }
    truck =
        ui::add(this, ui::makeFigure("ani_wagon", look.truckSkin, "run"), {winSize().width * 3 / 4, kTruckY});
    addStrip(scenery.road, 0, kRoadSpeed, 0);
    scheduleUpdate();
    return true;
}

void Landscape::addStrip(const std::string& picture, float y, float speed, float overlap) {
    Node* first = ui::addSprite(this, picture, ui::at(0, y).anchor(Anchor::BottomLeft));
    Node* second =
        ui::addSprite(this, picture, ui::at(overlap - first->getWidth(), y).anchor(Anchor::BottomLeft));
    strips.push_back({{first, second}, speed, overlap});
}

void Landscape::update(float dt) {
    for (const Strip& strip : strips) {
        const auto [first, second] = strip.copies;
        for (Node* copy : strip.copies)
            copy->setPositionX(copy->getPositionX() + strip.speed * dt);
        for (auto [copy, other] : {std::pair{first, second}, std::pair{second, first}})
            if (copy->getPositionX() > winSize().width)
                copy->setPositionX(other->getPositionX() - other->getWidth() + strip.overlap);
    }
}

void Landscape::driveOff() {
    unscheduleUpdate();
    truck->runAction(act::moveTo(2, {0, kTruckY}));
}
