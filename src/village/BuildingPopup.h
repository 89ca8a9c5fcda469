#pragma once

#include "village/LotPopup.h"

/// The details of a producer, or the contest hall.
class BuildingPopup : public LotPopup {
public:
    bool init() override;
    void setTouchEnabled(bool on) override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;

    void setBuildingId(int lotNumber) override;

private:
    void setContents(const gmVillageData& lot) override;
    /// What stays on the info tab whatever it shows.
    void setUI(const gmVillageData& lot);

    // Producers
    void addProduction(int type);
    void updateSec(float) { setRemainSec(); }
    void setRemainSec();

    // The contest hall
    void addContestDesk(Node* box);
    void addContestTimes();
    void checkKeyRemainTimer();
    void greetOnFirstVisit();
    template <class Popup>
    void openContest(int z);

    int produceTime = 0; ///< Seconds.
    ProgressTimer* timeGauge = nullptr;
    Label* timeLabel = nullptr;
    Menu* contestMenu = nullptr;
    Node* infoContent = nullptr; ///< What the info tab shows of the lot, filled afresh each time.
};
