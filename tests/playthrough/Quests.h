#pragma once

#include "playthrough/Routine.h"

/// Does what can be done now for the quest with that number, as its description says, and answers what it
/// asks of the next round.
Wishes pursueQuest(int number);
