#pragma once

#include "framework/CommonPopup.h"
#include "state/ObjectIds.h"

/// The grid of recipes on two pages of truck management. What a pick means is up to its delegate.
class InnerInven : public CommonPopup {
public:
    enum Type { MenuPicker = 0, UpgradePicker = 4 };
    /// The value is the dish. The upgrade picker does not report the one it has framed already.
    enum Code { MenuDishPicked = 200, UpgradeDishPicked = 202 };

    bool init() override;
    void onTouchEnded(const Touch& touch) override;
    bool onBackKey() override { return false; }

    void setScrollType(Type kind);
    /// Refills the grid in the current order, frames included.
    void setScroll();
    /// Redraws the frames.
    void setSelectedItem();
    void setPopupPos(Vec2 position) { mainPopup->setPosition(position); }

    /// The dishes that the menu picker frames; its owner's list.
    const std::vector<int>* markedIds = nullptr;
    /// The one that the upgrade picker frames.
    int selectedId = ObjectId::StarterDish;

private:
    /// A point between two cards is near both.
    std::vector<int> dishesNear(Vec2 location) const;
    bool isFramed(int dishId) const;
    void pick(int dishId);

    Type type = MenuPicker;
    ScrollLayer* list = nullptr;
    ShortInfoPopup* tooltip = nullptr;
};
