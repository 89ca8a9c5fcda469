#pragma once

#include "driver/Script.h"

#include <functional>
#include <map>

class Application;

/// Each command takes the rest of its line, and throws a ScriptError when it fails.
using CommandTable = std::map<std::string, std::function<void(std::string arguments)>>;

/// How long, in game seconds, a command waits for what it expects.
inline constexpr double kPatience = 30;

void addScreenCommands(CommandTable& commands, Application& application);
void addStoreCommands(CommandTable& commands, Application& application);
/// The scripted player of tests/playthrough. Add these after those of the screen.
void addPlayerCommands(CommandTable& commands);
void addTourCommands(CommandTable& commands);
void addMonkeyCommand(CommandTable& commands, Application& application);

/// Goes to the background, lets the time pass at once, and returns.
void beAway(Application& application, double seconds);

/// The scene's name, then its popups, labels and menu items with their boxes.
std::string describeScreen();
