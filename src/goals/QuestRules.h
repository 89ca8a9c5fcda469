// The chain of ninety quests. Most are measured from what the player has; the others are counted where the
// deed happens, with GameData::countQuest or completeQuest.
#pragma once

#include <optional>

/// What the player's state says about a measured quest; nothing for a counted one. May be negative.
std::optional<int> measureQuest(int questId);
/// The measure, or else the stored count.
int questProgress(int questId);
/// The count a quest starts from when it becomes current: its measure for the quests that count what the
/// player already has, else 0.
int questStartCount(int questId);
