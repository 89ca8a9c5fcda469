#pragma once

#include "village/LotPopup.h"

/// Sells stacks of ingredients for gold, and restocks for free once an hour or at once for gems.
class VillageShopPopup : public LotPopup {
public:
    bool init() override;
    void onTouchEnded(const Touch& touch) override;
    void popupCallback(int code, int value) override;

private:
    void setUI();
    void setContents(const gmVillageData&) override { listStock(); }
    float firstResidentFromTop() const override;
    Rect residentsView() const override;
    void listStock();
    void setPanel(Node* panel);
    void updateSec(float);

    void touchPanel(const Node* panel);
    void buy(int seq);
    void restockTapped();
    void payRestock();
    void refreshItem();
    void paid();

    ScrollLayer* stockScroll = nullptr;
    Sprite* restockButton = nullptr;
    Label* timeLabel = nullptr;
};
