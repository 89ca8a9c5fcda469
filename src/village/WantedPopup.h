#pragma once

#include "framework/CommonPopup.h"

/// The bounty board: a card for each bounty, and one that buys another. Reports
/// VillagePopupCode::BountyClaimed after each claim.
class WantedPopup : public CommonPopup, public CommonPopupDelegate {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;

private:
    void setScroll();
    void setPanel(Node* card);
    void setWaitPanel(Node* card);
    Node* cardOf(int seq) const { return scrollLayer->contentLayer->getChildByTag(seq); }
    /// Ends the hunts and the cooling downs whose time is up, in memory only.
    void updateSec(float);

    void cardTapped(int tag);
    void askToPayGems(int question, int gems, int code, int value = 0);
    static void coinSound();

    ScrollLayer* scrollLayer = nullptr;
};
