#pragma once

#include "framework/CommonPopup.h"

/// The two weapons that a weapon can evolve into. Closes with (resultCode, the chosen weapon); changes
/// nothing.
class UpgradeSelectPopup : public CommonPopup {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;

    void setItem(int next1, int next2);

    int resultCode = PopupCallbackCode::Ok;

private:
    Sprite* addCard(Vec2 center, int tag);
    static void fillCard(Sprite* card, int weaponId);

    Sprite* firstCard = nullptr;
    Sprite* secondCard = nullptr;
    int firstWeapon = 0;
    int secondWeapon = 0;
};
