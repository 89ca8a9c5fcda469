/*
 * Plays a finished match's result as a chain of timed steps, then hands out its prizes. setPoint
 * computes the tally, saves it and locks touches. setContents then shows one figure at a time, and
 * each step schedules the next through continueAfter until award grants the rewards and unlocks
 * touches. From there the player drives: the foot button opens the box, the box's callback opens
 * the reward list, and a second foot button leaves. All steps read the same stored tally, so
 * setPoint has to come first.
 */
#include "contest/ContestResultPopup.h"

#include "contest/ContestRewardPopup.h"
#include "framework/Effects.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "framework/Spines.h"
#include "goals/BoxOpenPopup.h"
#include "kitchen/KitchenWidgets.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/TextFormat.h"
#include "state/UserDatabase.h"
#include "text/common.h"
#include "text/contest.h"

#include <algorithm>

namespace {
// Tags of the foot buttons, not reported codes: kLeave has the same number as TagOpenBox, but it
// goes out through close().
enum Tag { TagOpenBox = 800, TagLeave = 801 };
constexpr int kBoxOpened = 803;
constexpr int kPopupZ = 10;

constexpr float kScoreY = 492;
constexpr float kChefBonusY = 442;
constexpr float kCraftBonusY = 392;
constexpr float kPenaltyY = 342;
constexpr float kFinalScoreY = 275;
constexpr float kCountSeconds = 1.3f;
constexpr float kShareSeconds = 0.5f;
constexpr Color kHeadingColor{110, 0, 50};
/// Where the captions of the lines end, from the left of the board.
constexpr float kCaptionEnd = 255;
constexpr float kShareCaptionEnd = 355;

using namespace languageType;

float headingSize() {
    // The first number holds for the languages that the list does not name; the same goes for the
    // two functions below.
    return ui::sizeIn(24, {{English, 21}, {Japanese, 21}, {German, 20}, {Spanish, 20}});
}
float captionSize() {
    return ui::sizeIn(22, {{English, 20}, {Japanese, 20}, {German, 18}, {Spanish, 18}});
}
/// Spanish captions are longer, and end further right.
float captionShift() {
    // A plain lookup by language, used as a distance here: the score captions end at 255 + 44 =
    // 299 in Spanish and at 255 + 30 = 285 otherwise.
    return ui::sizeIn(30, {{Spanish, 44}});
}
} // namespace

// Only a 2 point strip from just right of the left cap is stretched, so the caps keep their shape.
// For width 400 and a picture no wider than that, the middle becomes 400 - 40 = 360, a scale of
// 180, and the caps join it at -180 and 180. A width below the picture's own is raised to it. The
// picture has to be wider than its two caps.
Sprite* GameUtil::makeBoxSprite(const std::string& file, float width) {
    constexpr float kCap = 20;
    constexpr float kStrip = 2;
    const auto [w, h] = create<Sprite>(file)->getContentSize();
    const float stretch = std::max(width, w) - 2 * kCap;
    auto* box = create<Sprite>();
    ui::add(box, create<Sprite>(file, Rect{kCap, 0, kStrip, h}))->setScaleX(stretch / kStrip);
    ui::add(box, create<Sprite>(file, Rect{0, 0, kCap, h}), ui::at(-stretch / 2, 0).anchor(Anchor::Right));
    ui::add(box, create<Sprite>(file, Rect{w - kCap, 0, kCap, h}),
            ui::at(stretch / 2, 0).anchor(Anchor::Left));
    return box;
}

bool ContestResultPopup::init() {
    if (!CommonPopup::init()) return false;
    addBoard(Text::ContestResultTitle);
    addPopupTitle(Text::ContestTitle);
    setUI();
    return true;
}

void ContestResultPopup::setUI() {
    const ui::Style heading = ui::text(headingSize(), kHeadingColor).outlined(Colors::White);
    addDivider({middle(), 542}, Text::ContestScoring, heading, {middle() - 6, 542});
    const float shift = captionShift();
    addLine("ui_txtbox_result_01.png", 400, {middle(), kScoreY}, Text::ContestMatchScore,
            shift + kCaptionEnd);
    // The rows for the shares are shorter but moved right: 65 + 260 / 2 puts their right edge 195
    // from the middle, close to the 200 of the long rows.
    addLine("ui_txtbox_result_02.png", 260, {middle() + 65, kChefBonusY}, Text::ContestChefBonus,
            shift + kShareCaptionEnd);
    addLine("ui_txtbox_result_02.png", 260, {middle() + 65, kCraftBonusY}, Text::ContestCraftBonus,
            shift + kShareCaptionEnd);
    addLine("ui_txtbox_result_02.png", 260, {middle() + 65, kPenaltyY}, Text::ContestPenalty,
            shift + kShareCaptionEnd);
    addLine("ui_txtbox_result_03.png", 400, {middle(), kFinalScoreY}, Text::ContestFinalScore,
            shift + kCaptionEnd);
    addDivider({middle(), 192}, Text::Info, heading, {middle() - 8, 192});
    addFootButton(TagOpenBox, GameUtil::getButtonSprite("button_make.png", Text::Reward));
}

void ContestResultPopup::addLine(const char* picture, float width, Vec2 center, int captionText,
                                 float captionEnd) {
    ui::add(mainPopup, GameUtil::makeBoxSprite(picture, width), center);
    ui::addLabel(mainPopup, captionText, ui::brown(captionSize()),
                 ui::at(captionEnd, center.y).anchor(Anchor::Right));
}

// Needs the board that init builds. Saves on each call, so it is meant to run once per match.
void ContestResultPopup::setPoint(int score, int badDrops, int levelSum, int partySize, int bossLevel) {
    result = contest::tally(score, badDrops, GameData::getInstance()->chefs);
    UserDatabase* database = UserDatabase::getInstance();
    // Saved before the count starts, so the ranking does not depend on the player watching it to
    // the end.
    database->saveContestScore(result.finalScore);
    // The average level is a whole number, rounded down: a sum of 50 over 3 heroes gives 16. The
    // lower bound of 1 keeps an empty party from dividing by zero.
    database->saveContestInfo(levelSum / std::max(partySize, 1), partySize, bossLevel);
    setTouchEnabled(false);
    setContents(Step::Score);
}

// Two counts of 1.3 seconds and three shares of 0.5 add up to 4.1 seconds before the grade, where
// the chain ends.
void ContestResultPopup::setContents(Step step) {
    switch (step) {
    case Step::Score: return countUp(result.score, kScoreY, Step::ChefBonus);
    case Step::ChefBonus:
        return showShare("+%.1f%%", result.chefBonus, Colors::Navy, kChefBonusY, Step::CraftBonus);
    case Step::CraftBonus:
        return showShare("+%.1f%%", result.craftBonus, Colors::Navy, kCraftBonusY, Step::Penalty);
    case Step::Penalty:
        return showShare("-%.1f%%", result.penalty, Colors::Shortage, kPenaltyY, Step::FinalScore);
    case Step::FinalScore: return countUp(result.finalScore, kFinalScoreY, Step::Grade);
    case Step::Grade: return award();
    }
}

void ContestResultPopup::continueAfter(float seconds, Step next) {
    // The action belongs to this popup, which the captured pointer relies on.
    runAction(act::sequence(act::delay(seconds), act::call([this, next] { setContents(next); })));
}

void ContestResultPopup::countUp(int value, float y, Step next) {
    ui::add(mainPopup, create<ActionNumber>(), ui::at(420, y).scale(0.8f))
        ->startActionWithoutRemove(0, value, Colors::White, kCountSeconds);
    playSound(Sound::GetScore);
    // The wait equals the counting time, so the next line appears when the number has arrived.
    continueAfter(kCountSeconds, next);
}

void ContestResultPopup::showShare(const char* format, float share, Color color, float y, Step next) {
    // Shares are fractions: 0.125 is shown as 12.5%. The sign comes from the format, so a penalty
    // is passed as a positive number.
    ui::addLabel(mainPopup, formatText(format, share * 100), ui::text(24, color).bold(), {445, y});
    continueAfter(kShareSeconds, next);
}

void ContestResultPopup::award() {
    setTouchEnabled(true);
    // Kept for the reward list, which has to show exactly what was granted here.
    rewards = contest::awardRewards(result.finalScore);

    const std::string grade = contest::getRewardData(result.finalScore).name;
    // The grade's name is part of the animation names, so each grade needs its own start and loop
    // animation in this file.
    ui::add(mainPopup, Spines::createWithFile("eff_ui_ct_result_grade", 2), {135, 386})
        ->startAnimationContinue("start_" + grade, "loop_" + grade, ChainMode::Loop);
    contest::creditQuests(result);
}

void ContestResultPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == TagLeave) return close(kLeave);
    if (item->getTag() != TagOpenBox) return;
    // The box opens once: its button goes and the leaving button takes its place. The item must
    // not be used after its removal.
    openBox();
    item->removeFromParent();
    addFootButton(TagLeave, GameUtil::getButtonSprite("button_make.png", Text::Complete));
}

void ContestResultPopup::openBox() {
    setTouchEnabled(false);
    auto* box = ui::open<BoxOpenPopup>(this, this, kPopupZ);
    // The same final score that award used picks the column, so the box matches the prizes
    // granted.
    box->setBoxType(BoxType::Contest, contest::getRewardData(result.finalScore).rewardColumn);
    box->resultCode = kBoxOpened;
}

void ContestResultPopup::popupCallback(int code, int) {
    // The list goes up when the box reports its own result code. Touches, locked by openBox,
    // return only with the code for closing.
    if (code == kBoxOpened) ui::open<ContestRewardPopup>(this, this, kPopupZ)->setReward(rewards);
    if (code == PopupCallbackCode::Closed) setTouchEnabled(true);
}
