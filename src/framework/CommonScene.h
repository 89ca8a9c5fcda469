#pragma once

#include "framework/Delegates.h"
#include "platform/engine/Layer.h"
#include "state/Codes.h"

/// The base of every scene: polls a pending sign-in, keeps the server clock going, and carries the
/// "Connecting..." overlay and the strip behind the banner. Subclasses call its `init` and `update` first.
class CommonScene : public Scene, public DatabaseDelegate {
public:
    /// Null when no scene runs.
    static CommonScene* running();
    /// Normal speed, unless the developer panel has sped the game up.
    static void applyGameSpeed();

    bool init() override;
    void update(float dt) override;

    virtual void popupCallback(int /*code*/, int /*value*/) {}
    void networkCallback(dataEventCode /*event*/) override {}
    void userDataComplete(dataEventCode /*event*/) override {}
    /// The in-game scene says which of its screens it shows; the sounds of the others stay silent.
    virtual std::optional<GameState> shownScreen() const { return std::nullopt; }

    /// Each returns the next state of the sign-in.
    virtual LoginState updateLogin();
    virtual LoginState updateRun() { return LoginState::Finished; }
    /// Once a second: advances the server clock and the villagers' waits.
    virtual void updateSec(float dt);

    /// Blocks all touches from a hundredth of a second later on, until `destroyProgress`.
    void addProgress();
    void destroyProgress();

    void showBanner();
    // These four do their work at the next tick.
    void addBannerBackLayer();
    void removeBannerBackLayer();
    void replaceTitleTempScene();
    /// Takes a backend::Availability.
    void addFirebaseFailPopup(int availability);

protected:
    ~CommonScene() override;

    /// For the in-game scene's `update`: hands the oldest queued event to `networkCallback`.
    void replayNextEvent();
    /// For a start-up scene's `update`: calls `userDataComplete` once that event is queued.
    void replayUserDataComplete();

private:
    Handle<Node> bannerBackLayer;
};

namespace GameUtil {
/// For the running scene, if there is one.
void addProgress();
void destroyProgress();
} // namespace GameUtil
