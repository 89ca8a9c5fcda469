#pragma once

#include "platform/engine/Application.h"

/// Where the engine hands control to the game.
class AppDelegate : public Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
