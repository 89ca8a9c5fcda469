#pragma once

#include "village/LotPopup.h"

/// The details of a producer, or the contest hall.
class BuildingPopup : public LotPopup {
public:
    bool init() override;
    void setTouchEnabled(bool on) override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;

private:
    void setContents(const gmVillageData& lot) override;
    /// What the info tab has for every building. Returns the box for what is special to this one.
    Sprite* setUI(const gmVillageData& lot);

    // Producers
    void addProduction(Node* box, int type);
    void updateSec(float) { setRemainSec(); }
    void setRemainSec();

    // The contest hall
    void addContestDesk(Node* box);
    void checkKeyRemainTimer();
    void greetOnFirstVisit();
    template <class Popup>
    void openContest(int z);

    int produceTime = 0; ///< Seconds.
    ProgressTimer* timeGauge = nullptr;
    Label* timeLabel = nullptr;
    Menu* contestMenu = nullptr;
};
