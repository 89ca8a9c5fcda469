#pragma once

#include "framework/CommonPopup.h"

/// Asks who shall wear a totem. Reports HeroPopupCode::HeroChosen or ChefChosen and stays: the opener checks
/// the slots and removes it. A tap beside the choices closes it.
class GameTop_Inven_TargetSelect : public CommonPopup {
public:
    bool init() override;
    void onTouchEnded(const Touch& touch) override;

    /// Once, with a totemTarget.
    void setScrollType(int type);

private:
    void addHeroes();
    void addChefs();

    /// The list of heroes, or the frame round the chefs.
    Node* choices = nullptr;
    Node* chefSpots = nullptr;
};
