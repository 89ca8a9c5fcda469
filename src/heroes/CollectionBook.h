#pragma once

#include "framework/CommonPopup.h"
#include "framework/Sorting.h"

#include <array>

/// Everything that can be discovered, with a few gems for each discovery. Reports
/// HeroPopupCode::BookRewardTaken and stays open.
class CollectionBook : public CommonPopup, public CommonPopupDelegate {
public:
    enum Tab { IngredientTab, DishTab, TotemTab, HeroTab, TabCount };
    /// What the hero tab is ordered by.
    using collectionHero = CollectionHero;

    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;

private:
    void setState(int tab) { tabs.select(tab); }
    void setScroll(int tab);
    /// `point` is in the box's space.
    void setTouchPanel(Node* box, Vec2 point);
    void takeReward(Node* box, Vec2 point);
    void checkNewmark();

    TabStrip tabs;
    std::array<ScrollLayer*, TabCount> lists{};
};
