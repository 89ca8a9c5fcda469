#pragma once

#include "framework/CommonPopup.h"
#include "state/Records.h"

/// Shows one offer of a festival and trades it. Reports Closed or kBought.
class DarkVilBuyPopup : public CommonPopup {
public:
    static constexpr int kBought = 1;

    explicit DarkVilBuyPopup(int event) : event(event) {}
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;

    /// Once. `position` is the screen point at which the gain is shown.
    void setItemShopData(int index, Vec2 position);

private:
    void addStock();
    void addCost();
    void showGain();

    const int event;
    gmEventShopData offer;
    Label* stockLabel = nullptr; ///< "1/5" until the offer is set.
    Vec2 effectPosition;
};
