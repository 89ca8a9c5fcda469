#pragma once

#include "heroes/HeroCodes.h"
#include "heroes/IconStripPopup.h"

/// The totem picker: the free totems for heroes or for chefs. It reports (EquipTotem, seq) and stays open. An
/// open card switches the parent's touch off; the owner switches it on again when it hears EquipTotem.
class TotemSelectPopup : public IconStripPopup {
public:
    /// A totemTarget.
    void setTarget(int kind);
    void setScroll();
    void popupCallback(int code, int value) override;

private:
    void iconTapped(int totemSeq) override;
    void setParentTouchEnabled(bool on);

    int target = 0;
};
