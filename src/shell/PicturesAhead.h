#pragma once

/// Names, for the display, the large pictures that a screen may soon play, so that they are read while it
/// is shown rather than when they first play.
void readEffectsAlongTheirScreens();
