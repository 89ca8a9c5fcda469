#pragma once

#include "heroes/HeroCodes.h"
#include "heroes/ItemCard.h"

/// A totem's card with one button. Closes with (the button's code, the totem's seq); putting the totem on or
/// taking it off is the opener's work (see TotemRules.h).
class TotemDetailPopup : public ItemCardPopup {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;

    void setItem(int totemSeq);
    /// HeroPopupCode::EquipTotem, or UnequipTotem, for which the card takes the gems.
    void addButton(int code);

private:
    int totemSeq = 0;
};
