#pragma once

/// Hands the game's exported natives to the activity. Call it before the first frame.
void registerActivityNatives();
