/*
 * Holds the arithmetic and the choices behind village lots: prices, permission to build, who moves
 * in, pictures and yields. The functions work from their arguments and the catalog and change no
 * records. Random draws and the current time come in as arguments, so the same input gives the
 * same answer, and rolling, paying and saving stay with callers such as `collectProduction`.
 */
#include "village/LotRules.h"

#include "state/Catalog.h"
#include "village/Countdown.h"

#include <cmath>

namespace {
constexpr size_t kMaxNewResidents = 3;

/// Each cottage has the look of the villager who came first.
const char* cottagePicture(int firstResident) {
    switch (firstResident) {
    case 10040001: return "img_town_02.png";
    case 10040006: return "img_town_03.png";
    case 10040003: return "img_town_04.png";
    default: return "img_town_10.png";
    }
}
} // namespace

// The price grows with the cube of the lots beyond the first: 500 for a player with 2 lots, 4,000
// with 3, and 864,000 with 13. `step` has 64 bits so that the whole product is computed in 64
// bits.
int64_t nextLotPrice(int lotCount) {
    const int64_t step = lotCount - 1;
    return step * step * step * 500;
}

// The limit is tested first, so a player who is both at the limit and below the level is told of
// the limit, which no levelling would lift.
BuildVerdict buildVerdict(int owned, int limit, int playerLevel, int levelNeeded) {
    if (owned >= limit) return BuildVerdict::LimitReached;
    return playerLevel < levelNeeded ? BuildVerdict::LevelTooLow : BuildVerdict::Allowed;
}

std::vector<int> residentsFor(int type, int ordinal) {
    std::vector<int> residents;
    // Villagers are taken in catalog order, and matches past the third are passed over.
    // `moveResidentsIn` relies on that cap, as it has three rooms to fill.
    for (const catalog::Npc& npc : catalog::npcs())
        if (npc.house() == type && npc.num() == ordinal && residents.size() < kMaxNewResidents)
            residents.push_back(npc.id());
    return residents;
}

std::vector<int> residentsOf(const gmVillageData& lot) {
    std::vector<int> residents{lot.npc1, lot.npc2, lot.npc3, lot.npc4};
    // A room holding 0 is empty. The remaining ids keep the order of the rooms.
    std::erase(residents, 0);
    return residents;
}

const char* buildingPicture(const gmVillageData& lot) {
    switch (lot.type) {
    case BuildingId::Recruiting: return "img_town_01.png";
    case BuildingId::GoldProducer: return cottagePicture(lot.npc1);
    case BuildingId::IngredientProducer: return "img_town_05.png";
    case BuildingId::GemProducer: return "img_town_06.png";
    case BuildingId::Shop: return "img_town_07.png";
    case BuildingId::Roulette: return "img_town_08.png";
    case BuildingId::BountyBoard: return "img_town_09.png";
    case BuildingId::ContestHall: return "img_town_11.png";
    default: return "img_town_00.png";
    }
}

bool isProducer(int type) {
    return type == BuildingId::GoldProducer || type == BuildingId::IngredientProducer ||
           type == BuildingId::GemProducer;
}

bool isProductionDue(const gmVillageData& lot, int64_t nowMs) {
    return isProducer(lot.type) && wholeSecondsLeft(lot.targetSec, nowMs) == 0;
}

int productionPercent(int64_t secondsLeft, int intervalSeconds) {
    // With 45 of 60 seconds left this gives 100 - 75 = 25. An interval of 0 would divide by zero,
    // so it gives 0. The result stays within 0 to 100 as long as the seconds left lie between 0
    // and the interval.
    return intervalSeconds == 0 ? 0 : static_cast<int>(100 - secondsLeft * 100 / intervalSeconds);
}

int goldYield(int playerLevel) {
    return 5 * playerLevel + 100;
}

int gemYield(float draw) {
    // The draw becomes a digit from 0 to 9, and its remainder by 3 picks the yield. Digits 0, 3, 6
    // and 9 give one gem, so one gem comes up four times in ten, and two or three gems three times
    // each.
    return static_cast<int>(draw * 10) % 3 + 1;
}

int ingredientYield(int grade) {
    // Lower grades yield more: grade 1 gives 1.64 to the 6th, cut to 19, and grade 7 gives 1. A
    // grade above 7 would give 0.
    return static_cast<int>(std::pow(1.64, 7 - grade));
}
