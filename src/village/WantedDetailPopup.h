#pragma once

#include "village/HeroPickerPopup.h"

/// An open bounty: the player chooses its stars and its hunters. Reports (HuntStarted, seq) or Closed, and
/// saves nothing.
class WantedDetailPopup : public HeroPickerPopup {
public:
    bool init() override;
    void onTouchEnded(const Touch& touch) override;
    void menuButtonClicked(MenuItem* item) override;

    /// Also sets the bounty to one star.
    void setWantedSeq(int seq);

private:
    void setTopUI(const gmWantedData& bounty);
    void setGrade();
    void setTopContents();
    void setScroll() override;
    int getTotalBattlePoint() const;

    void heroTapped(int seq) override;
    void partyChanged(int heroSeq, int bountySeq);
    void stepGrade(int step);
    void start();

    Node* topLayer = nullptr;
    int wantedSeq = 0;
    std::vector<int> partyList; ///< Hero seqs, as they were chosen.
    int gradeIndex = 0;         ///< One less than the stars.
};
