#pragma once

// Whether something waits for the player behind a button of the restaurant.

bool hasClaimableAchievement();
bool hasArrivedLargeOrder();
bool hasDeliverableLargeOrder();
bool hasFullExpeditionBag();
/// A building's produce, or the free recruit.
bool hasVillageReward();
/// The free gems, or the video reward.
bool hasShopReward();

/// The TutorialStep of the lesson that opens a quest; Resting when it has none or the player is past it.
int lessonForQuest(int questId);
