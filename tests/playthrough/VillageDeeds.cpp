/*
 * Plays the village as a player would, by finding captions, pictures and numbered rows on the
 * screen and tapping them. A deed first goes to the village, opens a lot or the bounty board, and
 * then works in the popup that appears. Each wait stands before the tap that depends on it, so the
 * order of the steps matters. The contest is the longest path: it runs from the lot through team
 * choice, match and reward back to the game scene.
 */
#include "contest/BoardPieces.h"
#include "contest/ContestBottomLayer.h"
#include "contest/ContestHeroSelectPopup.h"
#include "contest/ContestResultPopup.h"
#include "contest/ContestRewardPopup.h"
#include "contest/ContestTutorialPopup.h"
#include "driver/Script.h"
#include "playthrough/Deeds.h"
#include "playthrough/Means.h"
#include "playthrough/Screen.h"
#include "restaurant/GameScene.h"
#include "state/TextData.h"
#include "support/Hands.h"
#include "text/common.h"
#include "text/contest.h"
#include "text/goals.h"
#include "text/village.h"
#include "village/NpcListPopup.h"
#include "village/SelectBuildingPopup.h"
#include "village/VillageLayer.h"
#include "village/WantedDetailPopup.h"
#include "village/WantedPopup.h"

#include <algorithm>

using namespace screen;
using means::game;

namespace {

WantedPopup& openBounties() {
    goTo(GameState::Village);
    tapText(Text::Bounties);
    hands::wait(1); // The board notices only then which times have run out.
    return await<WantedPopup>();
}

// Heroes outside the team who have a sprite but no row are tapped first, then the rows of the
// wanted ones. A wanted hero without a row is left alone, so a tap can't undo a choice already
// made.
void pickTeam(Node& picker, const std::vector<int>& team) {
    for (const gmHeroData& hero : game().heroes)
        if (!std::ranges::count(team, hero.seq) && !findRow(picker, hero.seq))
            if (Node* member = find<Sprite>(picker, hero.seq)) tap(*member);
    for (int seq : team)
        if (Node* icon = findRow(picker, seq)) tap(*icon);
}

/// A piece of junk that lies on a flipper, if there is one.
std::optional<Vec2> junkToFlip(const ContestBottomLayer& board) {
    // The distance is taken to the nearer side, so both flippers share one pair of limits: on a
    // screen 640 wide, x = 200 and x = 440 both give 200 and count.
    constexpr float kNearest = 165; // from the edge
    constexpr float kFarthest = 270;
    const float flipperTop = contest::boardTop() - 200;
    for (const IngredientBall* ball : board.getBalls()) {
        const Vec2 place = toPoints(ball->body->GetPosition());
        const float fromEdge = std::min(place.x, winSize().width - place.x);
        if (ball->value < 0 && fromEdge > kNearest && fromEdge < kFarthest && place.y < flipperTop)
            return place;
    }
    return std::nullopt;
}

void playMatch() {
    const ContestBottomLayer& board = await<ContestBottomLayer>();
    const auto needsHand = [&] { return find<ContestResultPopup>() || junkToFlip(board); };
    while (!find<ContestResultPopup>()) {
        // The limit applies to each wait for junk or the result, not to the whole match.
        if (!hands::waitUntil(needsHand, 3 * contest::kMatchSeconds))
            throw ScriptError("the match has no end");
        // Asked again, because the wait also ends when the result appears and no junk lies there.
        if (const auto junk = junkToFlip(board)) {
            hands::press(*junk);
            hands::wait(0.2);
            hands::release();
        }
    }
}

} // namespace

void deeds::buyLot() {
    goTo(GameState::Village);
    tapPicture("box_town_add.png");
    tapText(Text::Buy);
}

void deeds::tapLot(int lot) {
    goTo(GameState::Village);
    tap(row(await<VillageLayer>(), lot));
}

void deeds::build(int lot, int type) {
    tapLot(lot);
    tapText(row(await<SelectBuildingPopup>(), type), Text::BuildHere);
    tapText(Text::Confirm);
}

void deeds::receiveGift(int npcId) {
    goTo(GameState::Village);
    tapText(Text::Residents);
    tap(row(await<NpcListPopup>(), npcId));
}

void deeds::spinWheel(int lot) {
    tapLot(lot);
    tapText(Text::FortuneSpin);
    // The button is awaited for up to 20 seconds but not tapped, so the prize is still on show on
    // return.
    await([] { return hands::findLabel(tr(Text::Ok)); }, "the prize", 20);
}

void deeds::buyFromShop(int lot) {
    tapLot(lot);
    tap(*hands::findPictures("button_town_shop.png").at(0));
    tapText(Text::Buy);
}

void deeds::startHunt(int bounty, int stars, const std::vector<int>& heroSeqs) {
    tap(row(openBounties(), bounty));
    auto& hunt = await<WantedDetailPopup>();
    // The hunt starts at one star, so three stars take two taps.
    for (int star = 1; star < stars; ++star)
        tapPicture(hunt, "button_plus.png");
    for (int seq : heroSeqs)
        tap(row(hunt, seq));
    tapText(hunt, Text::Start);
}

void deeds::claimHunt(int bounty) {
    tap(row(openBounties(), bounty));
    tapText(Text::Ok);
}

void deeds::buyBountySlot() {
    tapPicture(openBounties(), "box_town_wanted_blank.png");
    tapText(Text::Buy);
}

void deeds::playContest(int lot, const std::vector<int>& team) {
    tapLot(lot);
    followAlong();
    tapText(Text::EnterContest);
    auto& picker = await<ContestHeroSelectPopup>();
    // Gives the tutorial time to come up; it has to be closed before heroes can be picked.
    hands::wait(2);
    if (find<ContestTutorialPopup>()) hands::back();
    pickTeam(picker, team);
    tapText(picker, Text::Start);
    playMatch();
    hands::wait(5);
    tapText(Text::Reward);
    await<ContestRewardPopup>(20);
    tapText(Text::Ok);
    tapText(Text::Complete);
    await<GameScene>();
    hands::wait(2);
}
