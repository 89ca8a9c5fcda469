#pragma once

#include "platform/engine/Director.h"

// The places, tags and depths that the restaurant screen's source files share.

constexpr float kStreetWidth = 1600;
/// Where the truck parks; what stands round it is measured from here. The truck's picture stands a little
/// left of its origin, so that all of it shows in the street's first view.
constexpr float kTruckX = 1200;
// The world node's height: the quest banner lifts it.
constexpr float kWorldYWithQuest = 20;
constexpr float kWorldYWithoutQuest = -10;

/// Where feet touch the road, on the world node.
inline float streetY() {
    return winSize().height / 2 + 40;
}

namespace RestaurantTag {
enum Tag : int {
    // On the screen.
    Fade = 27,
    Spotlight = 29,
    QuestBanner = 30,
    // On the world node.
    Balloon = 32,
    FeverBanner = 33,
    TownSign = 38,
    Merchant = 39,
    Road = 43,
    // On the street layer.
    LevelLabel = 25,
    NameLabel = 26,
    Desk = 28,
    Truck = 31,
    Owner = 34,
    Snow = 35,
    WelcomeHost = 36,
    EventHost = 37,
    OrderAlert = 40,
    TruckSign = 52,
    // On the HUD layer and its buttons.
    Countdown = 41,
    CountdownLabel = 42,
    TicketBadge = 59,
};
}

/// Of the screen's children.
namespace ScreenZ {
enum : int {
    Hud = 1,
    QuestBanner = 2,
    Panel = 3,
    BottomMenu = 4,
    Popup = 4,
    Spotlight = 5,
    TopPopup = 10,
    Talk = 100,
    Fade = 100
};
}

/// Of the children of the world node and of the street layer.
namespace StreetZ {
enum : int { Sky = 1, Kerb = 2, Street = 3, Gain = 4, Weather = 100 };
}
