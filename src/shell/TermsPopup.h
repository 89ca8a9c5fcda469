#pragma once

#include "framework/CommonPopup.h"

/// Two agreements to tick. It is left only by agreeing, and then reports (Ok, `continuation`).
class TermsPopup : public CommonPopup {
public:
    explicit TermsPopup(int continuation = -1) : continuation(continuation) {}
    bool init() override;
    void onTouchEnded(const Touch& touch) override;
    void menuButtonClicked(MenuItem* item) override;

private:
    void addAgreeButton();
    void addAgreement(int text, int pageTag, int boxTag, float y);
    void toggleTick(Node* box);

    int continuation;
    int tickedCount = 0;
    MenuItem* agreeButton = nullptr;
};
