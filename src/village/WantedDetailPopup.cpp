/*
 * Lets the player choose heroes and a number of stars for one bounty and then start the hunt. The
 * party is kept in partyList and noted in each hero's wantedPartyTmp, which is set back to
 * wantedParty when the popup is made and when its close button is tapped. setWantedSeq comes after
 * init, because it fills the window init has built. A change of party redraws the hero list and
 * topLayer, a change of stars only topLayer.
 */
#include "village/WantedDetailPopup.h"

#include "framework/Figures.h"
#include "framework/Icons.h"
#include "framework/Sorting.h"
#include "state/GameData.h"
#include "state/TextFormat.h"
#include "text/common.h"
#include "text/village.h"
#include "village/Bounties.h"
#include "village/BountyRules.h"
#include "village/LabelSizes.h"
#include "village/VillageCodes.h"

#include <algorithm>

namespace {
enum Tag { TagStart = 500, TagFewerStars = 502, TagMoreStars = 503 };
constexpr Vec2 kGauge{376, 451};

// Sets every hero's provisional bounty back to the one they are really on, which forgets picks
// that never became a hunt.
void dropSelection() {
    for (gmHeroData& hero : GameData::getInstance()->heroes)
        hero.wantedPartyTmp = hero.wantedParty;
}

void addHunter(Node* parent, int seq, Vec2 position) {
    auto* data = GameData::getInstance();
    // The tag ties the icon to its hero, so that a tap on it can take that hero out of the party.
    // `seq` must be an existing hero's.
    ui::add(parent, GameUtil::getGameIcon(data->getHero(seq)->heroId, true), ui::at(position).tag(seq));
    const Vec2 pointsAt = position + Vec2{10, -62};
    const Label* points =
        ui::addLabel(parent, formatText("%d", data->getBattlePoint(seq)), ui::caption(20), pointsAt);
    // Placed from the label's width, so it keeps its distance however long the number is. A label
    // 40 wide puts the icon's right edge 22 left of the label's middle.
    ui::addSprite(parent, "icon_weapon.png",
                  ui::at(pointsAt.x - points->getWidth() / 2 - 2, pointsAt.y).anchor(Anchor::Right));
}

void addRewardCount(Node* parent, int count, Vec2 position) {
    ui::addPlate(parent, "numbox_icon_normal_01.png", std::to_string(count), ui::white(18),
                 ui::at(position).scale(0.9f));
}
} // namespace

bool WantedDetailPopup::init() {
    if (!HeroPickerPopup::init()) return false;
    addPickerWindow(Text::HuntTitle, Text::HuntHint, TagStart, {.hintSize = village::sizeInSpanish(18, 20)});
    ui::addSprite(mainPopup, "gauge_town_wanted_character_bg.png", ui::at(kGauge).z(1));
    // Holds what changes with the party or the stars, so setTopContents can clear it without
    // touching the fixed parts on mainPopup.
    topLayer = ui::addGroup(mainPopup, ui::at(0, 0).z(1));
    // Comes before setScroll so that picks left from an earlier visit do not affect the list of
    // free heroes.
    dropSelection();
    setScroll();
    return true;
}

void WantedDetailPopup::setWantedSeq(int seq) {
    const gmWantedData* bounty = GameData::getInstance()->getWantedData(seq);
    // An unknown bounty leaves the window without its upper part and wantedSeq as it was.
    if (!bounty) return;
    wantedSeq = seq;
    partyList = huntersOf(seq);
    // Adds to mainPopup without clearing anything, so setWantedSeq should run once for each popup.
    setTopUI(*bounty);
    setGrade();
}

void WantedDetailPopup::setTopUI(const gmWantedData& bounty) {
    Sprite* box = ui::addSprite(mainPopup, "box_town_wanted_character.png",
                                ui::at(frameSize().width / 2, 844).anchor(Anchor::Top));
    ui::add(box, ui::makeFigure(std::to_string(bounty.monsterId), "", "idle", 3), {110, 245});
    ui::addSprite(box, "icon_weapon.png", {56, 220});

    const ui::Style heading = ui::onPicture(18, Colors::White);
    ui::addLabel(box, Text::HuntHeading, ui::caption(22), {385, 386});
    ui::addLabel(box, Text::HuntDifficulty, heading, {385, 352});
    ui::addLabel(box, Text::MoreStarsMoreLoot, heading, {294, 266});
    ui::addLabel(box, Text::Reward, heading, {478, 266});
    ui::addLabel(box, Text::HuntChance, ui::brown(20), {100, 35});

    ui::addSprite(box, "box_town_wanted_level.png", {388, 314});
    addMenuButton("button_minus.png", TagFewerStars, {266, 730});
    addMenuButton("button_plus.png", TagMoreStars, {560, 730});
    ui::addIcon(box, bounty.rewardId, ui::at(430, 228).scale(0.7f));
    ui::addSprite(box, ui::moneyIcon(MoneyType::Medal), ui::at(515, 228).scale(0.7f));
}

void WantedDetailPopup::setGrade() {
    // gradeIndex counts from 0 and stars from 1, so index 2 asks for 3 stars. This goes before
    // setTopContents, which reads the bounty's points and rewards for those stars.
    setBountyStars(wantedSeq, gradeIndex + 1);
    setTopContents();
}

void WantedDetailPopup::setTopContents() {
    topLayer->removeAllChildren();
    const gmWantedData* bounty = GameData::getInstance()->getWantedData(wantedSeq);
    if (!bounty) return;
    for (int i = 0; i < std::ssize(partyList); ++i)
        addHunter(topLayer, partyList[i], {119 + 100 * i, 552});

    // A party stronger than needed could pass 100, so the figure is capped for both the gauge and
    // its label.
    const auto chance = std::min<int64_t>(100, huntChance(getTotalBattlePoint(), bounty->battlePoint));
    ui::add(topLayer, create<ProgressTimer>("gauge_town_wanted_character.png"), kGauge)
        ->setPercentage(chance);
    ui::addLabel(topLayer, formatText("%d%%", chance), ui::caption(20), kGauge);

    // The bound is inclusive because the index is one less than the number of stars.
    for (int i = 0; i <= gradeIndex; ++i)
        ui::addSprite(topLayer, "rare_star.png", {324 + 20 * i, 732});
    ui::addLabel(topLayer, formatText("%d", bounty->battlePoint), ui::caption(20),
                 ui::at(112, 636).anchor(Anchor::Left));
    addRewardCount(topLayer, bounty->rewardCnt, {456, 624});
    addRewardCount(topLayer, bounty->medal, {541, 624});
}

void WantedDetailPopup::setScroll() {
    listHeroes(GameUtil::getSortingHeroList(HeroFilter::FreeForBounty), Text::NoFreeHunters);
}

int WantedDetailPopup::getTotalBattlePoint() const {
    return totalBattlePoint(partyList);
}

void WantedDetailPopup::onTouchEnded(const Touch& touch) {
    HeroPickerPopup::onTouchEnded(touch);
    const int seq = memberTapped(topLayer, touch);
    // erase returns how many entries it removed, so a touch that hits no member of the party
    // changes nothing.
    if (std::erase(partyList, seq) > 0) partyChanged(seq, 0);
}

void WantedDetailPopup::heroTapped(int seq) {
    // A full party or an unknown hero leaves everything as it is.
    if (std::ssize(partyList) >= kMaxHunters || !GameData::getInstance()->getHero(seq)) return;
    partyList.push_back(seq);
    partyChanged(seq, wantedSeq);
}

// Notes the hero's provisional bounty, where 0 means none, before the list is rebuilt, so that the
// list is drawn from the new choice.
void WantedDetailPopup::partyChanged(int heroSeq, int bountySeq) {
    if (gmHeroData* hero = GameData::getInstance()->getHero(heroSeq)) hero->wantedPartyTmp = bountySeq;
    setScroll();
    setTopContents();
}

void WantedDetailPopup::menuButtonClicked(MenuItem* item) {
    switch (item->getTag()) {
    case TagStart: return start();
    case TagFewerStars: return stepGrade(-1);
    case TagMoreStars: return stepGrade(+1);
    // dropSelection uses only GameData and nothing of the popup, so it can run after the popup has
    // closed.
    case kCloseTag: reportAndClose(); return dropSelection();
    default: return HeroPickerPopup::menuButtonClicked(item);
    }
}

void WantedDetailPopup::stepGrade(int step) {
    // Wraps round at both ends. Adding the maximum keeps the sum from going negative, where %
    // would give a negative index. With a maximum of 5, a step down from 0 gives (0 - 1 + 5) % 5 =
    // 4.
    gradeIndex = (gradeIndex + step + kMaxBountyStars) % kMaxBountyStars;
    setGrade();
}

void WantedDetailPopup::start() {
    // With nobody chosen the button does nothing and the popup stays open.
    if (partyList.empty()) return;
    startHunt(wantedSeq, partyList);
    reportAndClose(WantedPopupCode::HuntStarted, wantedSeq);
}
