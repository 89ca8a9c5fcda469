// The reminders that the device shows while the game is closed.
#pragma once

#include <string>

namespace GameUtil {

/// Plans all reminders, unless the player has switched them off. For when the app leaves the foreground.
void makeLocalPush();
void removeLocalPush();
void addLocalPush(const std::string& text, int seconds, int id);
void addLocalPush(int textId, int seconds, int id);

} // namespace GameUtil
