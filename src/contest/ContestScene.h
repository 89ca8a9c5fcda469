#pragma once

#include "contest/MatchRules.h"
#include "framework/CommonScene.h"

class ContestBottomLayer;
class ContestTopLayer;
class Label;

/// One match against GameData's contest boss: the arena above, the drop board below, the clock and the
/// score. Leaving the result returns to the restaurant.
class ContestScene : public CommonScene,
                     public ContestBottomLayerDelegate,
                     public CommonPopupDelegate,
                     public SpinesDelegate {
public:
    bool init() override;
    void update(float dt) override;
    void animationEnd(const char* name) override;
    void ContestBottomCallback(int kind, int value) override;
    void popupCallback(int code, int value) override;

private:
    enum class State { Intro, Playing, TimeOver };

    void setState(State newState);
    void announce(const char* animation);
    void setTimerLabel();
    void setPointLabel();
    void showResultWhenDone();

    DropQueues queues;
    ContestTopLayer* topLayer = nullptr;
    ContestBottomLayer* bottomLayer = nullptr;
    Label* timerLabel = nullptr;
    Label* scoreLabel = nullptr;
    State state = State::Intro;
    float remainingTime = contest::kMatchSeconds;
    int score = 0;
    int badDrops = 0;
    int dropStep = 0; ///< How often the pipes have sped up.
    bool timeOverShown = false;
    bool drained = false;
};
