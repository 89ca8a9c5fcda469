/*
 * Holds the table of villages and the rules for their pictures, first visits and seasonal events.
 * Numbers pass through knownOrHome before they index the table, so an unknown one ends at the home
 * village. An event lives in two GameData timers, one for its run and one for its cooldown:
 * canStartEvent compares both with the server time, and startSeasonalEvent sets them without
 * asking canStartEvent itself.
 */
#include "restaurant/Villages.h"

#include "platform/engine/Settings.h"
#include "restaurant/RestaurantCodes.h"
#include "state/GameData.h"
#include "state/SettingKeys.h"
#include "state/TextFormat.h"
#include "state/UserDatabase.h"
#include "text/common.h"
#include "text/restaurant.h"

#include <algorithm>

namespace {
constexpr int64_t kEventLengthMs = kDayMs;
constexpr int64_t kEventCooldownMs = 7 * kDayMs;

// clang-format off
constexpr Village kVillages[kVillageCount] = {
    {0, Text::HomeVillage, {102, 372}, "", "", "bg06.png"},
    {20, Text::DarkVillage, {134, 90}, "hallow_", "hallowevent_", "bg06.png",
     "merchant_goblin", SettingKey::DarkVillageFirst, 10050094, 35, 36, Text::StartDarkFestival},
    {40, Text::SantaVillage, {279, 231}, "snow_", "snowevent_", "snow_bg06.png",
     "merchant_goblin02", SettingKey::SantaVillageFirst, 10050081, 38, 39, Text::StartSantaFestival},
    {60, Text::CherryVillage, {450, 366}, "spring_", "springevent_", "bg06.png",
     "merchant_goblin02", SettingKey::CherryVillageFirst, 10050099, 41, 42, Text::StartCherryFestival},
    {120, Text::SummerVillage, {464, 115}, "summer_", "summerevent_", "summer_bg06.png",
     "merchant_goblin02", SettingKey::SummerVillageFirst, 10050102, 43, 44, Text::StartSummerFestival},
};
// clang-format on

int knownOrHome(int type) {
    return SeasonalEvent::isValid(type) ? type : VillageType::Home;
}

void postponeTo(TimerId id, int64_t dueMs) {
    // Moves a timer later but never earlier, and skips one that has no record. `targetSec` is
    // compared with milliseconds here. The change is in memory alone, so the caller has to save
    // it.
    if (gmTimerData* timer = GameData::getInstance()->getTimerData(id))
        timer->targetSec = std::max(timer->targetSec, dueMs);
}
} // namespace

const Village& villageOf(int type) {
    return kVillages[knownOrHome(type)];
}

int storedVillageType() {
    return knownOrHome(GameData::getVillageType());
}

std::string sceneryPicture(int type, int layer, bool eventRunning) {
    // These two layers of the Dark village keep their plain pictures during its event: layer 1
    // stays hallow_bg01.png, while layer 2 becomes hallowevent_bg02.png.
    const bool undecorated = type == VillageType::Dark && (layer == 1 || layer == 4);
    const Village& village = villageOf(type);
    return formatText("%sbg0%d.png", eventRunning && !undecorated ? village.eventScenery : village.scenery,
                      layer);
}

int truckLook(int truckSkin, int truckLevel) {
    switch (truckSkin) {
    case TruckSkin::Pumpkin: return 5;
    case TruckSkin::Santa: return 6;
    case TruckSkin::Cherry: return 7;
    case TruckSkin::Summer: return 9;
    default: return truckLevel + 1;
    }
}

bool isFirstVisit(int type) {
    const char* key = villageOf(type).firstVisitKey;
    // A village without a key, such as home, never counts as a first visit.
    return key && Settings::getInstance()->getBool(key, true);
}

void markVisited(int type) {
    // The test also keeps a null key away from setBool.
    if (isFirstVisit(type)) Settings::getInstance()->setBool(villageOf(type).firstVisitKey, false);
}

bool canStartEvent(int type) {
    if (!SeasonalEvent::isValid(type)) return false;
    const auto* data = GameData::getInstance();
    // Both times must have passed: a timer due exactly at the server time still blocks the event.
    return data->getTimerDueTime(SeasonalEvent::cooldownTimer(type)) < data->serverTime &&
           data->getTimerDueTime(SeasonalEvent::runningTimer(type)) < data->serverTime;
}

void startSeasonalEvent(int event) {
    auto* data = GameData::getInstance();
    const int64_t end = data->serverTime + kEventLengthMs;
    data->setTimerDueTimeUnsaved(SeasonalEvent::cooldownTimer(event), data->serverTime + kEventCooldownMs);
    data->setTimerDueTimeUnsaved(SeasonalEvent::runningTimer(event), end);
    // Another village whose cooldown ends in two hours now waits until this event is over; one
    // with three days left keeps them.
    for (int other = SeasonalEvent::Dark; other <= SeasonalEvent::Summer; ++other)
        if (other != event) postponeTo(SeasonalEvent::cooldownTimer(other), end);
    // Saving comes after the loop, so that one write covers this event's timers and the postponed
    // ones.
    UserDatabase::getInstance()->saveData(RecordKind::Timer);
    data->setEventShopData(event);
    UserDatabase::getInstance()->resetEventLogGetCnt(event);
}

std::string countdownText(int64_t remainingMs) {
    // A negative rest shows as zero, and part seconds are dropped: 3725900 ms gives 01 : 02 : 05.
    // Hours run on past 24.
    const int64_t seconds = std::max<int64_t>(0, remainingMs / kSecondMs);
    return formatText("%02d : %02d : %02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}
