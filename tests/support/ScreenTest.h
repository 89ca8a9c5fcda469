#pragma once

#include "framework/CommonLayer.h"
#include "framework/CommonScene.h"
#include "state/GameData.h"
#include "state/StateHost.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "support/EngineTest.h"
#include "support/StepRecorder.h"

#include <gmock/gmock.h>

/// A screen that notes what reaches it, and what the popups on it report.
class RecordingLayer : public CommonLayer, public CommonPopupDelegate {
public:
    using Report = std::pair<int, int>;

    void popupCallback(int code, int value) override { reports.emplace_back(code, value); }
    bool onTouchBegan(const Touch& touch) override {
        ++touches;
        return CommonLayer::onTouchBegan(touch);
    }
    bool onBackKey() override {
        ++backKeys;
        return true;
    }

    std::vector<Report> reports;
    int touches = 0;
    int backKeys = 0;
};

/// A new player who is not signed in, in English, with a `screen` to open popups on.
class ScreenTest : public EngineTest {
protected:
    using Reports = std::vector<RecordingLayer::Report>;

    ScreenTest() {
        shutdownGameState(); // as if in a process of its own
        TextData::getInstance()->setCurrentLang(languageType::English);
        game = GameData::getInstance();
        EXPECT_TRUE(game->init());
        game->loginState = LoginState::Finished;
        run(commonScene = create<CommonScene>());
        screen = add<RecordingLayer>();
    }

    /// Taps the label that reads so, which must be there.
    static void tapText(const std::string& text) {
        Label* label = hands::findLabel(text);
        ASSERT_TRUE(label) << text;
        hands::tap(label);
    }

    /// A button of that tag, to press a popup's handler with a tag that none of its buttons has.
    static MenuItem* taggedItem(int tag) {
        auto* item = create<MenuItem>("button_close.png", nullptr);
        item->setTag(tag);
        return item;
    }

    /// What a press of the handler with a button of that tag does.
    template <class Pressed>
    static Lines press(Pressed* target, int tag) {
        StepRecorder rec;
        target->menuButtonClicked(taggedItem(tag));
        return rec.lines();
    }

    GameData* game;
    CommonScene* commonScene;
    RecordingLayer* screen;
};
