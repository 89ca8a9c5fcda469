#pragma once

#include "framework/CommonScene.h"
#include "shell/TitleStage.h"

/// Offers the three ways to sign in and, once the player's records are there, starts the game at a tap.
class TitleLayer : public TitleStage {
public:
    enum class State { SettingUp = 0, SignIn = 1, TapToStart = 2 };
    /// The sign-in buttons' tags, and what the terms popup can be told to go on with.
    enum Action { SignInFacebook = 1000, SignInGoogle = 1001, SignInGuest = 1002, Start = 1004 };

    bool init() override;
    /// Switches the sign-in buttons too.
    void setTouchEnabled(bool on) override;
    void onTouchEnded(const Touch& touch) override;
    void popupCallback(int code, int value) override;
    void menuButtonClicked(MenuItem* item);

    void setTitleLayerState(State newState);
    /// Asks for agreement and then carries out the Action. The start-up does not ask.
    void addTermsPopup(int action);
    void userDataComplete();
    void db2DataComplete();

protected:
    /// While a sign-in runs.
    bool holdsCheatButton() const override;

private:
    void addLoginMenu();
    void addNoticeIfDue();
    void tapToStart();
    void enterGame();

    State state = State::SettingUp;
    bool sharedRecordsReady = false;
    Node* band = nullptr;
    Menu* loginMenu = nullptr;
};

class TitleScene : public CommonScene {
public:
    bool init() override;
    void update(float dt) override;
    void userDataComplete(dataEventCode event) override;

private:
    /// Applies one finished read of the shared records.
    void checkNetworkData();

    TitleLayer* layer = nullptr;
};
