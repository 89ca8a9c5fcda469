/*
 * Declares the application object whose overrides handle launch, moves to and from the background,
 * and termination.
 */
#pragma once

#include "platform/engine/Application.h"
#include "shell/ShellHost.h"

/// Where the engine hands control to the game.
class AppDelegate : public Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate() override;

private:
    // As a member it is built before the constructor's body runs and destroyed after the
    // destructor's, so it outlasts the database's shutdown there.
    ShellHost host;
};
