#pragma once

#include "framework/CommonPopup.h"

struct gmHeroData;

/// The weapons up to the hero's tier, and the outlines of the next. A tap on another weapon of the hero's own
/// tier offers a change of job. Reports only Closed: the opener sees a change in the hero's record.
class WeaponTreePopup : public CommonPopup, public CommonPopupDelegate {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;

    void setHero(const gmHeroData* hero);
    void setWeaponTreeContent();

private:
    void weaponTapped(int weaponId);

    ScrollLayer* tree = nullptr;
    int heroSeq = 0;
};
