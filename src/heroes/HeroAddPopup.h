#pragma once

#include "framework/CommonPopup.h"
#include "heroes/HeroCodes.h"
#include "heroes/RecruitRules.h"

class Spines;

/// The tavern, where contracts bring new heroes. Reports HeroPopupCode::RecruitedWithGems and stays open.
class HeroAddPopup : public CommonPopup,
                     public SpinesDelegate,
                     public CommonPopupDelegate,
                     public VideoAdsDelegate {
public:
    bool init() override;
    void onTouchEnded(const Touch& touch) override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;
    void videoAdsCallback(bool rewarded) override;
    void animationEnd(const char* name) override;

    /// Shows the recruiting lesson's current step and takes the touch away for it. False outside the lesson.
    bool checkTutorial();

private:
    // HeroAddPopup.cpp
    void setScroll();
    void select(int contractId);
    void showSelection();
    void setInfo();
    void addContractCost();
    void updateSec(float dt);
    void showChances();
    void drawTapped();
    void recruit(const recruitRules::Contract& contract);
    void videoAdsCallbackCallback(bool rewarded);

    // HeroAddPopupReveal.cpp
    void startReveal(int heroSeq, bool rare);
    void heroMove();
    void heroMoveEnd();
    void playStarSound();

    // HeroAddPopupTutorial.cpp
    void continueTutorial(int code);
    void spotlightOn(Vec2 framePoint, int code);
    void tutorialDraw(int contractId, int heroSeq, int nextStep);

    Spines* tavern = nullptr;
    ScrollLayer* contractList = nullptr;
    MenuItem* drawButton = nullptr;
    Node* contractInfoLayer = nullptr;
    Node* revealLayer = nullptr;
    Handle<Label> waitLabel;
    int selectedContract = HeroContract::None;
    int drawnHeroSeq = 0;
};
