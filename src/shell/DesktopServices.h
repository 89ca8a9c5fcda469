#pragma once

#include "platform/activity/Activity.h"
#include "platform/backend/Backend.h"
#include "platform/engine/Director.h"

#include <atomic>

namespace service {
class GameServer;
}

/// Everything that a phone and the game's operator would provide: the activity, the backend with the
/// shared records in it, and the game server. Made once the settings and the user directory are in place;
/// destroying it waits until every write is stored.
class DesktopServices : public FrameHook {
public:
    DesktopServices();
    ~DesktopServices() override;

    void beginFrame() override;
    void endFrame() override { backend.endFrame(); }
    void settle() override { backend.settle(); }

private:
    void startGameServer();
    void seedEventGoals();
    void keepContestRunning();
    void reportStoreProblem(const backend::StoreError& error) const;

    /// In local time. Set on the store's thread, so it must outlive the backend.
    std::atomic<int64_t> contestEndMs = 0;
    activity::Activity activity;
    backend::Backend backend;
    std::unique_ptr<service::GameServer> server;
};
