#pragma once

#include "framework/CommonPopup.h"

/// Sells any number of one of the medal page's goods. Reports Closed, or kBought with the number.
class DozenBuyPopup : public CommonPopup {
public:
    static constexpr int kBought = 7;

    bool init() override;
    void menuButtonClicked(MenuItem* item) override;

    /// A MedalCard, once; any other type sells as the box.
    void setBuyItemType(int type);

private:
    void addQuantityGauge();
    void setOnePrice(int price);
    void setCntPriceLabel();
    void stepCount(int step);

    Slider* slider = nullptr;
    MenuItem* buyButton = nullptr;
    Label* countLabel = nullptr;
    Label* priceLabel = nullptr;
    int count = 0;
    int unitPrice = 0;
    int maxCount = 0; ///< What the player's medals pay for.
    int itemType = 0;
};
