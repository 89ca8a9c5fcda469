#pragma once

#include "framework/CommonPopup.h"

/// The seven languages. Choosing one builds the in-game scene anew, with its texts.
class SelectLanguagePopup : public CommonPopup {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;

private:
    void markCurrentLanguage();
};
