#pragma once

#include "framework/CommonLayer.h"
#include "framework/CommonScene.h"

/// The maker's logo on white. It stays for two seconds, and for a signed-in player until the records are
/// there.
class LogoLayer : public CommonLayer {
public:
    enum class State { SettingUp = 0, SignedOut = 1, AwaitingRecords = 2 };

    bool init() override;
    void update(float dt) override;
    bool onBackKey() override;

    void setLogoLayerState(State newState) { state = newState; }
    /// After the two seconds the title follows at the next tick, even if the network was missing then.
    void userDataComplete();

private:
    void replaceTitle();

    Node* logo = nullptr;
    State state = State::SettingUp;
    float elapsed = 0;
    bool recordsReady = false;
    bool networkChecked = false;
};

/// The first scene: brings the game state and the online services up behind the logo.
class LogoScene : public CommonScene {
public:
    bool init() override;
    void update(float dt) override;
    void userDataComplete(dataEventCode event) override;

private:
    void goOnline();

    LogoLayer* layer = nullptr;
};
