#pragma once

#include "framework/TextEntryPopup.h"

struct gmHeroData;

/// Gives a hero a nickname, which stays on this device. Closes with HeroPopupCode::Renamed.
class HeroNicknamePopup : public TextEntryPopup {
public:
    bool init() override;
    void setHero(const gmHeroData* hero);
    void menuButtonClicked(MenuItem* item) override;

private:
    void submit(const std::string& nickname) override;

    int heroSeq = 0;
};
