// The lucky wheel: a ring of GameData::templeItems, laid out by GameData::wheelOrder.
#pragma once

#include "state/Records.h"

constexpr int kWheelSlots = 12;

/// The seq of the slot that a draw from [0, 1) wins.
int wheelSlotFor(float draw);
/// The marker's steps from the ring's first place: three rounds, and on to the slot.
int wheelStepsTo(int slotSeq);
/// Seconds that the marker rests after a step. It begins to slow down `brakingSteps` before the end.
float wheelStepDelay(int stepsDone, int stepsTotal, int brakingSteps);
/// How many steps before the end the marker slows down, from a draw in [0, 1): 9, 8 or 7, a low draw
/// braking longest.
int wheelBrakingSteps(float draw);

bool hasFreeSpin();
/// Counts the spin for its quest, which is saved, and uses it up in memory: the caller saves the count.
void takeSpin();
/// Grants and saves the prize. Returns the totem or ingredient that was drawn for it, if any, else 0.
int payWheelPrize(const gmTempleItem& slot);
bool isMoneyPrize(int prizeType);
