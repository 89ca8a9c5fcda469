#pragma once

#include "framework/CommonPopup.h"

/// The contest in three pages. A tap on the right half turns forward, one on the left half back.
class ContestTutorialPopup : public CommonPopup {
public:
    bool init() override;
    void onTouchEnded(const Touch& touch) override;
    void menuButtonClicked(MenuItem* item) override;

private:
    Sprite* addArrow(const ui::Place& place);
    void setPage(int newPage);
    void addBallLegend();

    Node* pageLayer = nullptr;
    int page = 0;
};
