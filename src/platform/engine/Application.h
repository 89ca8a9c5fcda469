#pragma once

/// What the host tells the game about its life. All calls come on the engine thread.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the director up and runs the first scene. False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// The last chance to save before an orderly exit; the scene is still running.
    virtual void applicationWillTerminate() {}
};
