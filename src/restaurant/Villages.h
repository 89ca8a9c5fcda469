#pragma once

#include "platform/engine/Geometry.h"

#include <string>

constexpr int kVillageCount = 5;

/// One of the places where the truck can stand. The home village has no event, host or talks.
struct Village {
    int openLevel;
    int nameText;
    Vec2 mapPoint;
    const char* scenery;      ///< The start of its pictures' names.
    const char* eventScenery; ///< The same while its event runs.
    const char* road;
    const char* merchantSkin = nullptr;
    const char* firstVisitKey = nullptr;
    int hostHero = 0;
    int welcomeTalk = 0;
    int eventTalk = 0;
    int eventOfferText = 0;
};

/// By VillageType; any other number gives the home village.
const Village& villageOf(int type);
/// Where the truck stands by the settings; at home when they hold nonsense.
int storedVillageType();
/// The picture of background layer 1 (the sky) to 5 (the kerb).
std::string sceneryPicture(int type, int layer, bool eventRunning);
/// The skeleton's skin number for a TruckSkin; the plain truck grows with its level.
int truckLook(int truckSkin, int truckLevel);

bool isFirstVisit(int type);
void markVisited(int type);

/// Whether the village has an event that is neither running nor cooling down.
bool canStartEvent(int type);
/// Runs the event for a day, holds the others off meanwhile, stocks its shop, and saves it all.
void startSeasonalEvent(int event);
/// "hh : mm : ss".
std::string countdownText(int64_t remainingMs);
