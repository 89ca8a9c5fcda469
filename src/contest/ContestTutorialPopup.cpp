/*
 * Shows the contest help as numbered pages inside one popup. The frame, arrows and title are built
 * once in init, while whatever changes with the page hangs under pageLayer, which setPage empties
 * and refills. A finished touch works out the neighbouring page and goes through setPage again, so
 * the page number and the drawn content change together. pageLayer therefore has to exist before
 * the first setPage call.
 */
#include "contest/ContestTutorialPopup.h"

#include "state/TextData.h"
#include "state/TextFormat.h"
#include "text/contest.h"

namespace {
constexpr int kPageTexts[] = {Text::ContestHelpFight, Text::ContestHelpBalls, Text::ContestHelpFlippers};
constexpr int kPages = std::size(kPageTexts);
constexpr int kLegendPage = 1;
constexpr float kPictureY = 400;
constexpr float kTitleY = 632;
constexpr int kBlinks = 10000;

bool hasLongWords() {
    const TextData* texts = TextData::getInstance();
    return texts->isSpanish() || texts->isGerman();
}

struct LegendEntry {
    int heading;
    int description;
    float y;
};
// The rows stand 120 apart: a description box fills the 70 below its heading's base, for example
// 480 to 550, which leaves 50 for the next heading, based at 430.
constexpr LegendEntry kLegend[] = {
    {Text::ContestIngredientBall, Text::ContestIngredientBallInfo, 550},
    {Text::ContestBonusBall, Text::ContestBonusBallInfo, 430},
    {Text::ContestJunkBall, Text::ContestJunkBallInfo, 310},
};
} // namespace

bool ContestTutorialPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_ct_tuto.png", belowBanner());
    addMainMenu();
    addCloseButton(40, 40);
    setSwallowTouches(true);
    addArrow(ui::at(25, kPictureY).anchor(Anchor::Left))->setFlippedX(true);
    addArrow(ui::at(frameSize().width - 25, kPictureY).anchor(Anchor::Right));
    ui::addLabel(mainPopup, Text::ContestHelpTitle, ui::title(), {frameSize().width / 2, kTitleY});
    pageLayer = ui::addGroup(mainPopup);
    setPage(0);
    return true;
}

Sprite* ContestTutorialPopup::addArrow(const ui::Place& place) {
    Sprite* arrow = ui::addSprite(mainPopup, "ui_ct_tuto_arrow.png", place.z(1));
    // One blink lasts 0.5 + 1 + 0.5 = 2 seconds, so 10000 of them run for about five and a half
    // hours.
    arrow->runAction(
        act::repeat(act::sequence(act::fadeIn(0.5f), act::delay(1), act::fadeOut(0.5f)), kBlinks));
    return arrow;
}

void ContestTutorialPopup::setPage(int newPage) {
    page = newPage;
    pageLayer->removeAllChildren();
    const float middle = frameSize().width / 2;
    // Pages count from 0 but pictures and the page label from 1, so page 0 loads
    // img_ct_tuto_01.png and reads 1/3.
    ui::addSprite(pageLayer, formatText("img_ct_tuto_0%d.png", page + 1), {middle, kPictureY});
    ui::addLabel(pageLayer, formatText("%d/%d", page + 1, kPages), ui::onPicture(24, Colors::White),
                 {middle, 40});
    ui::addLabel(pageLayer, kPageTexts[page],
                 ui::onPicture(20, Colors::White).boxed(538, 105).aligned(HAlign::Left),
                 ui::at(34, 78).anchor(Anchor::BottomLeft));
    if (page == kLegendPage) addBallLegend();
}

void ContestTutorialPopup::addBallLegend() {
    const bool longWords = hasLongWords();
    for (const LegendEntry& entry : kLegend) {
        ui::addLabel(pageLayer, entry.heading, ui::text(longWords ? 20 : 22, Colors::Blush),
                     ui::at(210, entry.y).anchor(Anchor::BottomLeft));
        ui::addLabel(pageLayer, entry.description,
                     ui::white(longWords ? 16 : 18).boxed(272, 70).aligned(HAlign::Left),
                     ui::at(210, entry.y - 70).anchor(Anchor::BottomLeft));
    }
}

void ContestTutorialPopup::onTouchEnded(const Touch& touch) {
    const bool back = convertToNodeSpace(touch.location).x < winSize().width / 2;
    // Going back adds kPages - 1 instead of subtracting 1, because % of a negative number is not
    // positive in C++. From page 0 back gives (0 + 2) % 3 = 2, the last page.
    setPage((page + (back ? kPages - 1 : 1)) % kPages);
}

void ContestTutorialPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) reportAndClose();
}
