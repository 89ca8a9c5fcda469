#pragma once

#include "platform/backend/Recorder.h"
#include "platform/backend/TestBackend.h"
#include "platform/engine/Clock.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/JsonParser.h"
#include "state/SaveData.h"
#include "state/StateHost.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

/// Writes down what the state asks of the app.
struct RecordingHost : StateHost {
    std::string getLangCode() override { return language; }
    int getChineseScript() override { return chineseScript; }
    int getAppVersionNum() override { return 100; }
    void sendTrackEvent(const std::string& event, const std::string& category, const std::string& label,
                        const std::string&, int) override {
        calls.push_back(event + " " + category + " " + label);
    }
    void replaceTitleScene() override { calls.push_back("title"); }
    void replaceTitleTempScene() override { calls.push_back("re-entry"); }
    void bannerRemoved() override { calls.push_back("banner removed"); }
    void loginGoogle() override { calls.push_back("google"); }

    Lines take() { return std::exchange(calls, {}); }

    std::string language = "en";
    int chineseScript = 0;
    Lines calls;
};

/// A new player with the game's own data on a real store, not yet signed in.
class StateTest : public EngineTest {
protected:
    StateTest() {
        StateHost::install(&host);
        GameRandom::seed(1);
        setTime(device.nowMs);
        launch();
    }
    ~StateTest() override {
        shutdownGameState();
        StateHost::install(nullptr);
    }

    /// What the logo scene does.
    void launch() {
        shutdownGameState();
        data = GameData::getInstance();
        data->init();
        inventory->init();
        database->delegate = reinterpret_cast<DatabaseDelegate*>(this); // Never called.
        database->initFirebase();
        backup->loadGameData();
    }

    /// Exits and starts again with nothing left in memory.
    void restart() {
        shutdownGameState();
        device.restart();
        setTime(device.nowMs + kMinuteMs);
        launch();
        finishLoading();
    }

    /// As a guest, or with a Google account of that name.
    void signIn(const std::string& account = {}) {
        if (account.empty())
            database->auth->SignInAnonymously();
        else
            database->auth->SignInWithCredential(backend::GoogleAuthProvider::GetCredential(account));
        device.pump();
        database->initFirebaseListner();
        finishLoading();
    }

    void finishLoading() {
        device.pump(3);
        while (database->pollPendingReads()) {
        }
    }

    void setTime(int64_t ms) {
        device.nowMs = ms;
        Clock::setVirtual(ms);
    }

    /// The path of one of the player's nodes.
    std::string mine(const std::string& node, const std::string& below = {}) const {
        return node + "/" + database->getUid() + (below.empty() ? "" : "/" + below);
    }

    /// Puts records of the test's own in place of a document.
    void use(StaticDataDocument document, const std::string& records) {
        ASSERT_TRUE(JsonParser::createJsonWithText(records, &data->document(document)));
    }

    int64_t gold() const { return inventory->getUserMoney(MoneyType::Gold); }

    RecordingHost host;
    TestBackend device;
    GameData* data = nullptr;
    UserInventory* inventory = UserInventory::getInstance();
    UserDatabase* database = UserDatabase::getInstance();
    SaveData* backup = SaveData::getInstance();
};
