#pragma once

#include "heroes/HeroCodes.h"
#include "restaurant/GameTopLayer.h"

struct invenItem;

/// The panel that shows one entry of the inventory, to sell, equip, use or combine. Reports an
/// InvenPanelCode.
class GameTop_Inven : public GameTopLayer, public CommonPopupDelegate {
public:
    bool init() override;
    void setTouchEnabled(bool on) override;
    void menuButtonClicked(MenuItem* item) override;
    void hideLayer(bool animated) override;
    void popupCallback(int code, int value) override;

    /// The entry is an object's id or, in InvenCategory::Totems, a totem's seq.
    void setInfo(int entry, int category);
    int getEntry() const { return entry; }

private:
    void addSaleLayer();
    void showGoods();
    void showTotem(const invenItem& totem);
    /// Icon, name, kind or count, and description.
    void showObject(int objectId, const ui::Words& kindOrCount);
    void showOtherItem();
    void showSaleCount();
    MenuItem* addAction(const char* picture, int tag, float x, const ui::Words& caption, Color outline);

    void sellGoods();
    void askToSellTotem();
    void chooseWearer();
    /// Equips the shown totem on the chosen wearer, when it has a free slot.
    void putOn(int wearer);
    void useFeverTicket();
    /// Hides the panel and reports.
    void finish(int code);

    Node* card = nullptr;
    Menu* actionMenu = nullptr;
    Node* saleLayer = nullptr;
    Slider* slider = nullptr;
    Label* proceedsLabel = nullptr;
    Handle<MenuItem> sellButton;

    int entry = 0;
    int category = 0;
    int heldCount = 0; ///< When the entry was shown.
    int saleCount = 0;
};
