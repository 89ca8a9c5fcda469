// Floors, stages and prices of the expeditions.
#pragma once

#include "state/ObjectIds.h"

#include <cstdint>
#include <vector>

constexpr int kTopFloor = 9999;
constexpr int kMaxExpeditionSlots = 8;
constexpr int kMaxBagLevel = 60;
constexpr int kBringAllGems = 500;
constexpr int kVideoChestGems = 10;
/// The quest that counts opened chests.
constexpr int kChestQuest = ObjectId::quest(19);

/// The map that a record's number stands for, also when that is out of range.
int playableMap(int dungeonType);
int mapNameText(int map);
int mapDescriptionText(int map);

int monstersPerFloor(int map);
int monsterLevel(int floor, int map);
/// Where a party starts again after a wipe or a change of members.
int floorAfterRetreat(int floor);

/// Gold for one more slot.
int64_t nextSlotPrice(int slotCount);
/// Gems for the next level of a bag.
int bagUpgradePrice(int invenLevel);

/// The stages that the picker lists, from 1 on. The further the player has come, the longer the list.
std::vector<int> stagePoints(int bestFloor);
/// 70 points for each stage of `stagePoints`, and 70 for the margins.
float stageListWidth(int bestFloor);
/// Where a stage stands on the strip: 0 for stage 1, then one point for each stage of `stagePoints`.
int stagePointIndex(int stage);
bool isStageUnlocked(int stage, int bestFloor);
