#pragma once

#include "framework/TabStrip.h"
#include "heroes/HeroCodes.h"
#include "restaurant/GameBottomLayer.h"

class GameTop_Inven;
struct invenItem;

/// The inventory tab: ingredients, dishes, free totems and other items. A tap opens the item's panel.
class GameBottom_Inven : public GameBottomLayer, public CommonPopupDelegate {
public:
    bool init() override;
    void showLayer() override;
    void menuButtonClicked(MenuItem* item) override;
    void GameTopCallback(int code, Node* panel) override;
    void popupCallback(int code, int value) override;

    /// Shows an InvenCategory.
    void setScrollContents(int category);

private:
    void setUI();
    void refill();
    void fillWithGoods(const std::vector<invenItem>& goods);
    void fillWithTotems();
    void showEmptyMessage(int text, int tag);
    void addCategoryTabs();
    void cellTapped(const Node* cell);
    void openTotemSale();
    void showCombined(int fragmentId);
    /// While a popup of this tab lies on the restaurant screen.
    void setModal(bool modal);

    GameTop_Inven* itemPanel = nullptr;
    TabStrip tabs;
    ScrollLayer* grid = nullptr;
    MenuItem* sellButton = nullptr;
    Node* selection = nullptr;
    Node* hints = nullptr;
    int currentCategory = 0;
};
