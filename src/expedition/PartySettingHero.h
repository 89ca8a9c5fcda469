#pragma once

#include "framework/CommonPopup.h"

/// A row of the heroes who are free for an expedition. The chosen one joins the slot's working party, and the
/// picker reports kHeroChosen; a tap outside it reports Closed.
class PartySettingHero : public CommonPopup, public CommonPopupDelegate {
public:
    static constexpr int kHeroChosen = 100;

    bool init() override;
    void onTouchEnded(const Touch& touch) override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;

    void setScroll();
    void checkTutorial();

    int dungeonNum = 0;

private:
    void choose(int heroSeq);

    ScrollLayer* heroScroll = nullptr;
    MenuItem* sortButton = nullptr;
};
