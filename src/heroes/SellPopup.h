#pragma once

#include "framework/CommonPopup.h"
#include "heroes/HeroCodes.h"

namespace SellType {
constexpr int Totems = 0;
constexpr int Heroes = 1;
} // namespace SellType

/// Sells the ticked totems or heroes for medals. Reports HeroPopupCode::Sold and stays open; closes with
/// SaleClosed.
class SellPopup : public CommonPopup, public CommonPopupDelegate {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;

    /// Once, with a SellType.
    void setSellType(int type);

private:
    bool sellsHeroes() const { return sellType == SellType::Heroes; }
    bool sellsTotems() const { return sellType == SellType::Totems; }
    void setScroll();
    void toggle(Node* cell);
    void setSellPrice();

    ScrollLayer* grid = nullptr;
    Label* totalLabel = nullptr;
    int sellType = SellType::Totems;
    std::vector<int> saleSelection;
    int saleTotal = 0;
};
