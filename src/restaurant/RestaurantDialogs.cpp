/*
 * Opens the restaurant's offers, notices and questions. The functions return without waiting for
 * an answer; the code attached to the pressed button carries it to the restaurant's popup
 * callback. Some of these codes are computed from an argument, so the numbering in
 * RestaurantCodes.h matters here.
 */
#include "restaurant/RestaurantDialogs.h"

#include "restaurant/RestaurantCodes.h"
#include "restaurant/Villages.h"
#include "state/TextData.h"
#include "text/common.h"
#include "text/restaurant.h"

namespace {

constexpr float kMiddle = 257;
// A quest's hint is stored under the quest's id plus this.
constexpr int kQuestHintOffset = 1000;
constexpr float kLineWidth = 460;
constexpr float kPrizeX = 252;

/// Only ever owed to players of the Korean release.
constexpr const char* kRefundNotice = "던전 가방 모두획득 기능 가격을\n500 보석으로 낮췄습니다.\n\n"
                                      "이전에 구매하신 유저분들에게\n1000 보석을 지급하여 드립니다.\n"
                                      "비싼 보석 가격에도 불만 없이\n구매해주신 유저분들께 감사드립니다.";

constexpr ui::Style paperText(float fontSize) {
    return ui::brown(fontSize).outlined(Colors::Blush, 1);
}

void addLine(InfomationPopup* dialog, const ui::Words& words, float fontSize, Size box, float y,
             float x = kMiddle) {
    ui::addLabel(dialog->mainPopup, words, paperText(fontSize).boxed(box.width, box.height), {x, y});
}

} // namespace

void offerBalloon(const ui::Opener& opener, int prize) {
    InfomationPopup* dialog = ui::openDialog(opener);
    addLine(dialog, Text::BalloonTitle, 24, {460, 40}, 255);
    // The three balloon texts must follow the order of the prize codes: prize 16, the gems, picks
    // the text one after `BalloonIngredients`.
    addLine(dialog, Text::BalloonIngredients + prize - GameLayerPopupCode::BalloonIngredients, 20, {460, 70},
            200, kPrizeX);
    // The prize doubles as the button's code, so the callback learns what was accepted without a
    // separate value.
    dialog->addButton(prize, DialogButtonStyle::Confirm, Text::Buy);
    dialog->setExitButton(GameLayerPopupCode::BalloonDeclined, Text::LetItGo);
}

void offerEvent(const ui::Opener& opener, int event) {
    const auto* texts = TextData::getInstance();
    // English and German get type two points smaller in both texts, 20 and 18 instead of 22 and
    // 20.
    const bool smaller = texts->isEnglish() || texts->isGerman();
    InfomationPopup* dialog = ui::openDialog(opener);
    ui::addLabel(dialog->mainPopup, villageOf(event).eventOfferText,
                 paperText(smaller ? 20 : 22).fit(kLineWidth), {kMiddle, 215});
    addLine(dialog, Text::FestivalRules, smaller ? 18 : 20, {420, 80}, 155);
    const float buttonSize = texts->isJapanese() ? 18 : 22;
    dialog->setExitButtonBig(PopupCallbackCode::Closed, Text::NotYet, buttonSize);
    // The seasonal events must be numbered in the same order as the start codes. The event one
    // after `Dark` gives 20 + 1 = 21, which is `StartSantaEvent`.
    dialog->addButton(GameLayerPopupCode::StartDarkEvent + event - SeasonalEvent::Dark,
                      DialogButtonStyle::Confirm, Text::StartFestival, 0, buttonSize);
}

// Prefers the hint and falls back to the quest's own text when the hint is absent or blank. The
// presence test comes first, so an absent id is not looked up.
int questInfoText(int questId) {
    const int hint = questId + kQuestHintOffset;
    const auto* texts = TextData::getInstance();
    return texts->hasText(hint) && !texts->getTextById(hint).empty() ? hint : questId;
}

void showQuestInfo(const ui::Opener& opener, int questId) {
    InfomationPopup* dialog = ui::openDialog(opener);
    addLine(dialog, questInfoText(questId), 18, {430, 200}, 190);
    dialog->addButton(PopupCallbackCode::Closed, DialogButtonStyle::Confirm, Text::AllRight);
}

void askForReview(const ui::Opener& opener) {
    InfomationPopup* dialog = ui::openDialog(opener);
    addLine(dialog, Text::ReviewRequest, 20, {460, 150}, 215);
    // Declining sends just the general closing code; acceptance alone has a code of its own.
    dialog->setExitButton(PopupCallbackCode::Closed, Text::ReviewLater);
    dialog->addButton(GameLayerPopupCode::ReviewAccepted, DialogButtonStyle::Confirm, Text::ReviewNow);
}

void showRefundNotice(const ui::Opener& opener) {
    InfomationPopup* dialog = ui::openDialog(opener);
    // A literal instead of a text id, so it reads the same in whichever language the game runs.
    addLine(dialog, kRefundNotice, 22, {460, 200}, 205);
    // Both buttons report `NoticeRead`, so the notice counts as read whichever one is pressed.
    dialog->setExitButton(GameLayerPopupCode::NoticeRead, Text::Close);
    dialog->addButton(GameLayerPopupCode::NoticeRead, DialogButtonStyle::Confirm, Text::Understood);
}
