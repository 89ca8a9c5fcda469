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
    return floor + kLevelOffsets[playableMap(map) - 1];
}

int floorAfterRetreat(int floor) {
    return std::max(floor - kRetreatFloors, 1);
}

int64_t nextSlotPrice(int slotCount) {
    const int64_t squared = int64_t{slotCount} * slotCount;
    return squared * squared * 1000;
}

int bagUpgradePrice(int invenLevel) {
    return 3 * (invenLevel + 1);
}

std::vector<int> stagePoints(int bestFloor) {
    struct Band {
        int after;
        int step;
        int last;
    };
    std::vector<int> stages{1};
    for (const Band band : {Band{0, 50, 1000}, Band{1000, 100, 3000}, Band{3000, 500, 8000}}) {
        if (band.after > 0 && bestFloor <= band.after) break;
        for (int stage = band.after + band.step; stage <= band.last; stage += band.step)
            stages.push_back(stage);
    }
    return stages;
}

int stagePointIndex(int stage) {
    if (stage <= 1000) return stage / 50;
    if (stage <= 3000) return (stage - 1000) / 100 + 20;
    return (stage - 3000) / 500 + 40;
}

bool isStageUnlocked(int stage, int bestFloor) {
    return stage == 1 || stage < bestFloor;
}
