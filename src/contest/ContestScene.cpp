/*
 * Runs a match through three states: the start sign, the timed play and the time-over sign.
 * setState switches the arena and the drop board together, and both layers are given the scene's
 * drop queues. Control comes back through callbacks: the end of a sign, a scored ball, a drained
 * board and a closed popup. The result opens only when the time-over sign has ended and the board
 * is drained, whichever comes last.
 */
#include "contest/ContestScene.h"

#include "contest/ContestBottomLayer.h"
#include "contest/ContestParty.h"
#include "contest/ContestRankPopup.h"
#include "contest/ContestResultPopup.h"
#include "contest/ContestTopLayer.h"
#include "framework/SoundManager.h"
#include "framework/Spines.h"
#include "restaurant/GameScene.h"
#include "state/GameData.h"
#include "state/TextFormat.h"

#include <algorithm>

namespace {
enum Tag { TagAnnouncement = 100, TagResult = 101 };
enum Z { ZArena, ZBoard, ZLabels, ZResult, ZAnnouncement = 10 };

constexpr int kEnterContestQuest = ObjectId::quest(45);
constexpr const char* kStart = "start";
constexpr const char* kTimeOver = "timeover";
constexpr ui::Style kFigures = ui::white(40).outlined(Colors::Brown, 4);

// The drop interval that applies once less than belowSeconds remain.
struct DropPace {
    float belowSeconds;
    float interval;
};
// Has to stay in descending order of time, because update checks only the next entry. With 25
// seconds left the interval is 0.6, with 15 it is 0.5.
constexpr DropPace kDropPaces[] = {{30, 0.6f}, {20, 0.5f}, {10, 0.4f}};
} // namespace

bool ContestScene::init() {
    if (!CommonScene::init()) return false;
    SoundManager::getInstance()->stopBackgroundMusic();
    topLayer = ui::add(this, create<ContestTopLayer>(queues), ui::at(0, contest::boardTop()).z(ZArena));
    bottomLayer = ui::add(this, create<ContestBottomLayer>(queues, *this), ui::Place().z(ZBoard));

    const auto [width, height] = winSize();
    timerLabel = ui::addLabel(this, "", kFigures, ui::at(width / 2, height - 200).z(ZLabels));
    scoreLabel = ui::addLabel(this, "0", kFigures, ui::at(width / 2, 50).z(ZLabels));

    // Entering counts for the quest, whatever the match brings.
    GameData::getInstance()->completeQuest({kEnterContestQuest});
    // Comes last, since setState uses the labels, and the later states use both layers.
    setState(State::Intro);
    return true;
}

void ContestScene::setState(State newState) {
    state = newState;
    timerLabel->setVisible(state != State::Intro);
    scoreLabel->setVisible(state != State::Intro);
    switch (state) {
    case State::Intro: return announce(kStart);
    case State::Playing:
        topLayer->setAttack(true);
        return bottomLayer->setBottomState(BoardState::Dropping);
    case State::TimeOver:
        announce(kTimeOver);
        SoundManager::getInstance()->stopBackgroundMusic();
        playSound(Sound::TimeOver);
        topLayer->setAttack(false);
        // The board answers with a Drained report, one of the two signals that the result waits
        // for.
        return bottomLayer->setBottomState(BoardState::Draining);
    }
}

void ContestScene::announce(const char* animation) {
    Spines* sign = ui::add(this, Spines::createWithFile("eff_txt_ct"),
                           ui::screenCenter({0, 200}).z(ZAnnouncement).tag(TagAnnouncement));
    // Set before the animation starts, so that its end is reported to the scene.
    sign->delegate = this;
    sign->startAnimation(animation, false);
}

// Not the base's step: a sign-in and the database's events wait until the match is over.
void ContestScene::update(float dt) {
    if (state != State::Playing) return;
    // Held at 0, so the clock never shows a negative time.
    remainingTime = std::max(0.f, remainingTime - dt);
    setTimerLabel();
    if (remainingTime <= 0) setState(State::TimeOver);
    // Takes one step per frame at most, and each step once, as dropStep only grows.
    if (dropStep < std::ssize(kDropPaces) && remainingTime < kDropPaces[dropStep].belowSeconds)
        bottomLayer->setDropTime(kDropPaces[dropStep++].interval);
}

void ContestScene::setTimerLabel() {
    timerLabel->setString(formatText("%.2f", remainingTime));
}

void ContestScene::setPointLabel() {
    scoreLabel->setString(std::to_string(score));
}

void ContestScene::animationEnd(const char* name) {
    // A view compares the text; comparing the raw pointers would compare addresses.
    const std::string_view ended = name;
    if (ended == kStart) {
        // Only the start sign goes at its end; the time-over sign stays until the result opens.
        removeChildByTag(TagAnnouncement);
        setState(State::Playing);
        SoundManager::getInstance()->playBackgroundMusic(Sound::MusicEvent);
        playSound(Sound::ClockTick);
    } else if (ended == kTimeOver) {
        timeOverShown = true;
        showResultWhenDone();
    }
}

void ContestScene::ContestBottomCallback(int kind, int value) {
    // The state is not checked, so balls that land while the board drains still count. That is why
    // the result waits for the draining.
    if (kind == BoardReport::BallScored) {
        // Any negative value is one bad drop, whatever its size.
        if (value < 0) ++badDrops;
        score = contest::scoreAfter(score, value);
        setPointLabel();
    } else if (kind == BoardReport::Drained) {
        drained = true;
        showResultWhenDone();
    }
}

void ContestScene::showResultWhenDone() {
    // Both signals lead here, in either order. The tag lookup keeps a repeated signal from opening
    // a second result and saving the score again.
    if (!timeOverShown || !drained || getChildByTag(TagResult)) return;
    const std::vector<int>& party = GameData::getInstance()->contestPartySeqs;
    auto* result = ui::open<ContestResultPopup>(this, this, ZResult);
    result->setTag(TagResult);
    // The boss's level is still available after the fight, since the top layer keeps its boss.
    result->setPoint(score, badDrops, contest::levelSum(party), static_cast<int>(party.size()),
                     topLayer->getBossLevel());
    removeChildByTag(TagAnnouncement);
}

// Whatever closes over the match with the result's or the ranking's leaving code takes the player home.
void ContestScene::popupCallback(int code, int) {
    if (code == ContestResultPopup::kLeave || code == ContestRankPopup::kClosed)
        Director::getInstance()->fadeToScene(create<GameScene>(), 0.8f);
}
