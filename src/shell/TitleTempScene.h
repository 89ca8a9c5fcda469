#pragma once

#include "framework/CommonScene.h"
#include "shell/TitleStage.h"

class ConfirmPopup;

/// Says why play was stopped, and at a tap registers the sign-in again and goes back into the game.
class TitleTempLayer : public TitleStage {
public:
    bool init() override;
    /// Holds taps back for the first two seconds. Once the records are back, applies the shared ones and
    /// leaves.
    void update(float dt) override;
    void onTouchEnded(const Touch& touch) override;
    void popupCallback(int code, int value) override;

    void userDataComplete();
    void setTitleTempLayerState(int state);

private:
    /// The popup comes with its touch switched off.
    void addOtherDeviceExitPopup();
    void allowTaps();
    void replaceGame();

    Handle<ConfirmPopup> causePopup;
    int layerState = 0;
    bool tapsBlocked = true;
    bool reLoginRequested = false;
    bool recordsBack = false;
    float elapsed = 0; ///< Seconds, until the start hint shows.
};

/// The re-entry scene: after a sign-in on another device, a ban, or a wipe of the player's progress.
class TitleTempScene : public CommonScene {
public:
    bool init() override;
    void update(float dt) override;
    void userDataComplete(dataEventCode event) override;

private:
    TitleTempLayer* layer = nullptr;
};
