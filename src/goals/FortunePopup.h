#pragma once

#include "village/LotPopup.h"

struct gmTempleItem;

/// The lucky shrine: the daily spin of the wheel, and the building's residents. Reports Closed, and PrizeWon
/// and GiftGiven of VillagePopupCode.
class FortunePopup : public LotPopup {
public:
    bool init() override;
    /// While off it still keeps touches from the village below.
    void setTouchEnabled(bool on) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    bool onBackKey() override;
    void menuButtonClicked(MenuItem* item) override;

    /// A place on the ring, which runs clockwise from the top left corner, in the wheel page's space.
    Vec2 getItemPosition(int index) const;

private:
    void addWheel();
    /// Adds the spin button.
    void setContents(const gmVillageData& lot) override;
    Rect residentsView() const override;
    float firstResidentFromTop() const override;

    void spin();
    void moveNext();
    void moveNextAfter(float seconds);
    void showPrize(const gmTempleItem& slot, int objectId);

    Sprite* board = nullptr;
    Sprite* marker = nullptr;
    MenuItem* spinButton = nullptr;
    bool busy = false;

    int targetSeq = 0;
    int stepsDone = 0;
    int stepsTotal = 0;
};
