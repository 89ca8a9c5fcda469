#pragma once

#include "framework/CommonPopup.h"

struct gmHeroData;

/// Confirms one change of job and takes the gems. Closes with HeroPopupCode::JobChanged.
class WeaponChangePopup : public CommonPopup {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;

    void setWeaponId(const gmHeroData* hero, int newWeaponId);

private:
    int heroSeq = 0;
    int weaponId = 0;
};
