// The recruiting lesson: one plain contract, one gold contract, and out of the door.
#include "framework/Dialogs.h"
#include "heroes/HeroAddPopup.h"
#include "heroes/HeroWidgets.h"
#include "restaurant/RestaurantCodes.h"
#include "shell/Analytics.h"
#include "state/GameData.h"
#include "state/GameRandom.h"

namespace {

// The codes the spotlights report to popupCallback. continueTutorial tests for the range from the
// first to the last, so a new spot belongs between these two.
enum Spot { SpotPlainContract = 200, SpotFirstDraw, SpotGoldContract, SpotSecondDraw, SpotClose };
constexpr int kSpotlightTag = 109;
constexpr int kSpotlightZ = 3;
constexpr int kOpeningTalk = 5;
constexpr int kClosingTalk = 6;
constexpr Vec2 kPlainContractSpot{90, 396};
constexpr Vec2 kGoldContractSpot{190, 396};
/// Above the middle of the recruit button, which stands 60 up the frame.
constexpr float kDrawSpotY = 80;

/// The lesson's second hero is always a good one.
int secondHeroGrade() {
    // A roll of 79 gives grade 4, a roll of 80 grade 5.
    return GameRandom::percent() >= 80 ? 5 : 4;
}

} // namespace

// Picks the lesson's part from the stored step, so it can be called after each reveal. Two of the
// steps open with a talk and reach their spotlight through TalkFinished; SecondRecruit goes
// straight to its spotlight.
bool HeroAddPopup::checkTutorial() {
    switch (GameData::getInstance()->getTutoStep()) {
    case TutorialStep::FirstRecruit: ui::startTalk({this, ui::kTalkZ}, kOpeningTalk); break;
    case TutorialStep::SecondRecruit: spotlightOn(kGoldContractSpot, SpotGoldContract); break;
    case TutorialStep::FormParty: ui::startTalk({this, ui::kTalkZ}, kClosingTalk); break;
    default: return false;
    }
    setTouchEnabled(false);
    return true;
}

void HeroAddPopup::continueTutorial(int code) {
    GameData* data = GameData::getInstance();
    // Each spotlight reports its own code, and goes when it has been answered.
    if (code >= SpotPlainContract && code <= SpotClose) removeChildByTag(kSpotlightTag);
    switch (code) {
    case PopupCallbackCode::TalkFinished:
        // Both talks end with the same code, so the stored step tells which one it was.
        if (data->getTutoStep() == TutorialStep::FirstRecruit)
            spotlightOn(kPlainContractSpot, SpotPlainContract);
        if (data->getTutoStep() == TutorialStep::FormParty)
            spotlightOn(mainMenu->getChildByTag(kCloseTag)->getPosition(), SpotClose);
        break;
    case SpotPlainContract:
        select(HeroContract::Plain);
        return spotlightOn({drawButton->getPositionX(), kDrawSpotY}, SpotFirstDraw);
    // The hero is added here and not through recruitRules::draw, so the lesson itself sets the
    // kind and, for the second hero, the grade.
    case SpotFirstDraw:
        return tutorialDraw(HeroContract::Plain, data->addHero(RecruitKind::Normal),
                            TutorialStep::SecondRecruit);
    case SpotGoldContract:
        select(HeroContract::Gold);
        return spotlightOn({drawButton->getPositionX(), kDrawSpotY}, SpotSecondDraw);
    case SpotSecondDraw:
        return tutorialDraw(HeroContract::Gold, data->addHero(RecruitKind::Premium, secondHeroGrade()),
                            TutorialStep::FormParty);
    case SpotClose: return heroUi::leaveAndReport(*this);
    }
}

void HeroAddPopup::spotlightOn(Vec2 framePoint, int code) {
    // The point is given in the frame's coordinates, but the spotlight hangs on the popup, so it
    // is converted to world space first.
    ui::spotlight({this, kSpotlightZ}, mainPopup->convertToWorldSpace(framePoint), kSpotlightTag, code);
}

void HeroAddPopup::tutorialDraw(int contractId, int heroSeq, int nextStep) {
    // The gold contract gets the rare opening whatever the hero's grade.
    startReveal(heroSeq, contractId == HeroContract::Gold);
    recruitRules::pay(*recruitRules::find(contractId));
    if (nextStep == TutorialStep::FormParty) GameUtil::sendTrackAnalyticsEvent(FunnelEvent::ManageHero);
    // Stored while the reveal is still playing: when the hero has arrived, heroMoveEnd calls
    // checkTutorial, which reads this step to go on. With the old step it would repeat the part
    // just done.
    GameData::getInstance()->storeUserDataInt(UserDataKey::TutoStep, nextStep);
    setScroll();
}
