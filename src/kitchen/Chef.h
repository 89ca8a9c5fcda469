#pragma once

#include "framework/Spines.h"
#include "state/Records.h"

class Label;
class ProgressTimer;

/// A cook in the kitchen. The batch lives in the chef's record; the figure drives it, one loop for each play
/// of its cook animation, whether or not anybody is looking.
class Chef : public Node, public SpinesDelegate {
public:
    bool init() override;
    void onExit() override;
    void animationEnd(const char* name) override;

    void setChef(int chefNum) { number = chefNum; }
    int getNumber() const { return number; }
    bool isCooking() const { return busy; }

    /// Starts a portion, the first of `count` still to cook, with that much on its gauge.
    void makeFood(int foodId, int count, int gauge);
    /// Catches up with the stored end time, after the game was closed or in the background.
    void loadData();
    /// Doubles the speed for a few seconds.
    void startBurning();
    void pauseSound();
    void resumeSound();

    /// The server time at which a batch would end if it began now.
    int64_t getTargetSec(int foodId, int count) const;

    Spines* figure = nullptr;
    ChefDelegate* delegate = nullptr;

private:
    gmChefData& record() const;
    static int getMakeCool(int foodId);
    float getAddGauge(int foodId) const;
    int getUnitCnt(int foodId) const;
    float portionSeconds(int foodId) const { return getUnitCnt(foodId) * secondsPerLoop; }

    void updateSec(float dt);
    /// Shows the gauge, and times the end of the batch by it.
    void updateProgress();
    void finishPortion();
    void addToStock(int portions, bool save);
    void saveStock();
    void saveStarterBatch();
    void endMake();
    void endBurning();
    void stopSound();

    void setGauge();
    void showGauge(bool shown);
    void showBatch();
    void setMakeTime();
    void tossDish(int foodId);

    int number = 0;
    bool busy = false;
    float secondsPerLoop = 0;
    float unsavedSeconds = 0; ///< Cooking time since the stock was last stored.
    int64_t timedAt = 0;      ///< The server time at which the end of the batch was last worked out.
    unsigned loopSound = 0;
    Spines* feverEffect = nullptr;
    Node* gaugeBase = nullptr;
    ProgressTimer* gaugeBar = nullptr;
    Label* timeLabel = nullptr;
};
