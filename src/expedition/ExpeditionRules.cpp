/*
 * Works out floors, monster levels, prices and the strip of stages from plain numbers, without
 * keeping any state. The level table is indexed through playableMap, so an odd map number cannot
 * run past its ends. The strip's points and width come from one table of bands, but
 * stagePointIndex repeats the limits and steps as literals, so the two must change together.
 */
#include "expedition/ExpeditionRules.h"

#include "state/Codes.h"
#include "state/ObjectIds.h"

#include <algorithm>

namespace {
constexpr int kMapForUnknown = 5;
constexpr int kLevelOffsets[kDungeonMapCount] = {0, 30, 70, 150, 230, 400};
constexpr int kRetreatFloors = 5;
constexpr int kDescriptionSerials = 1000;
} // namespace

int playableMap(int dungeonType) {
    // Zero or less becomes map 1; a number past the last map becomes 5, not the last one.
    return dungeonType > kDungeonMapCount ? kMapForUnknown : std::max(dungeonType, 1);
}

int mapNameText(int map) {
    return makeObjectId(ObjectIdPrefix::DungeonName, map);
}

int mapDescriptionText(int map) {
    return mapNameText(map) + kDescriptionSerials;
}

int monstersPerFloor(int map) {
    return map == 1 ? 2 : 3;
}

int monsterLevel(int floor, int map) {
    // Floor 10 of map 3 gives level 80.
    return floor + kLevelOffsets[playableMap(map) - 1];
}

int floorAfterRetreat(int floor) {
    return std::max(floor - kRetreatFloors, 1);
}

int64_t nextSlotPrice(int slotCount) {
    // The price grows with the fourth power: two slots give 16,000, three give 81,000.
    const int64_t squared = int64_t{slotCount} * slotCount;
    return squared * squared * 1000;
}

int bagUpgradePrice(int invenLevel) {
    return 3 * (invenLevel + 1);
}

namespace {
/// The strip grows by a band of points each time the best floor passes a band's last stage.
struct StageBand {
    int after; ///< the stage before the band's first point
    int step;
    int last;
    // Comes to 70 for each stage point: 21, 41 and 51 points.
    float listWidth; ///< of the strip that ends with this band
};
constexpr StageBand kStageBands[] = {
    {0, 50, 1000, 1470},
    {1000, 100, 3000, 2870},
    {3000, 500, 8000, 3570},
};

const StageBand& lastBandFor(int bestFloor) {
    for (const StageBand& band : kStageBands)
        if (bestFloor <= band.last) return band;
    return std::end(kStageBands)[-1];
}
} // namespace

std::vector<int> stagePoints(int bestFloor) {
    std::vector<int> stages{1};
    const StageBand& lastBand = lastBandFor(bestFloor);
    for (const StageBand& band : kStageBands) {
        for (int stage = band.after + band.step; stage <= band.last; stage += band.step)
            stages.push_back(stage);
        if (&band == &lastBand) break;
    }
    return stages;
}

float stageListWidth(int bestFloor) {
    return lastBandFor(bestFloor).listWidth;
}

// Rounds down to a point: 50 gives 1, 1000 gives 20, and 1050 also gives 20.
int stagePointIndex(int stage) {
    if (stage <= 1000) return stage / 50;
    if (stage <= 3000) return (stage - 1000) / 100 + 20;
    return (stage - 3000) / 500 + 40;
}

bool isStageUnlocked(int stage, int bestFloor) {
    // Reaching a stage is not enough: a best floor of 100 opens 50 but not 100.
    return stage == 1 || stage < bestFloor;
}
