#pragma once

#include "heroes/IconStripPopup.h"

/// What can be given up for one more totem slot: the hero's twins and the statue of its grade. Closes with
/// HeroPopupCode::Sacrificed once the slot is there.
class HeroSelectPopup : public IconStripPopup {
public:
    void setHero(int seq);
    void setScroll();
    void popupCallback(int code, int value) override;

private:
    void iconTapped(int offering) override;
    void closeFromOutside() override;

    int heroSeq = 0;
};
