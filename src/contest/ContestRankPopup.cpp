/*
 * Shows the online ranking once a database read has come in. init builds the empty board, starts
 * the read and polls its future, with the progress display up. The first poll that finds the read
 * finished passes the sorted entries to setRank and ends the polling. setRank spreads them by rank
 * over the podium and the scrolling strip, then adds the player's own figures. The entries are
 * drawn on mainPopup and on the strip, so setUI has to run before the first poll.
 */
#include "contest/ContestRankPopup.h"

#include "framework/CommonScene.h"
#include "framework/SoundManager.h"
#include "restaurant/Owner.h"
#include "state/Catalog.h"
#include "state/UserDatabase.h"
#include "text/common.h"
#include "text/contest.h"

#include <algorithm>

namespace {
constexpr const char* kPoll = "checkNetworkData";
// Hidden entries are dropped only after the read, so the surplus over the 20 shown ranks fills
// their places. It also gives the player's own score more entries to be found in.
constexpr int kEntriesRead = 50;
constexpr int kPodiumRanks = 3;
constexpr int kLastShownRank = 20;
// Indexed by rank - 1: the first stands in the middle and highest, the second to its left, the
// third to its right.
constexpr Vec2 kPodiumPlaces[kPodiumRanks] = {{220, 400}, {115, 378}, {320, 368}};
constexpr int kPodiumTagBase = 200;
constexpr Rect kStrip{24, 130, 555, 178};
constexpr int kStripPitch = 150;
constexpr float kOwnScoreX = 170;
constexpr float kOwnRankX = 420;
constexpr int kHalfOpaque = 128;
constexpr ui::Style kHeading = ui::brown(22).outlined(Colors::Blush);
constexpr float kCaptionX = 296;

Owner* addAvatar(Node* parent, int dressId, const ui::Place& place) {
    const catalog::Dress dress = catalog::dress(dressId);
    Owner* avatar = ui::add(parent, create<Owner>(), place);
    // A dress that the catalogue does not know still gives a figure, in the skin named here.
    avatar->setSkin(dress.exists() ? dress.skin() : "cook_mc");
    return avatar;
}

} // namespace

bool ContestRankPopup::init() {
    if (!CommonPopup::init()) return false;
    addBoard(Text::ContestRanking);
    setUI();
    addFootButton(kClosed, "button_make.png");
    ui::addCaption(mainMenu->getChildByTag(kClosed), Text::Ok, ui::onPicture(20));

    const backend::DatabaseReference node = UserDatabase::getInstance()->db2Root().Child("contest/rank");
    // The query orders by ascending score, so the best entries are the last ones.
    rankingRead = node.OrderByChild("score").LimitToLast(kEntriesRead).GetValue();
    schedule(kPoll, 0, [this](float dt) { checkNetworkData(dt); });
    GameUtil::addProgress();
    return true;
}

void ContestRankPopup::setUI() {
    ui::addSprite(mainPopup, "box_ranking_01.png", ui::at(middle(), 320).anchor(Anchor::Bottom));
    ui::addSprite(mainPopup, "box_ranking_02.png", ui::at(middle(), 126).anchor(Anchor::Bottom));
    ui::addLabel(mainPopup, Text::ContestLeaders, kHeading, {kCaptionX, 550});
    addDivider({middle(), 94}, Text::ContestOwnRecord, kHeading, {kCaptionX, 95});
    for (const float x : {kOwnScoreX, kOwnRankX})
        ui::addSprite(mainPopup, "txtbox_ranking_04.png", ui::at(x, 30).anchor(Anchor::Bottom));
    strip = addList(mainPopup, kStrip, {}, ScrollDirection::Horizontal);
}

void ContestRankPopup::checkNetworkData(float) {
    if (rankingRead.status() == backend::kFutureStatusPending) return;
    // A read that failed has no result: the board then stays without entries, but the polling and
    // the progress display still end below.
    if (const auto* snapshot = rankingRead.result()) setRank(contest::readRanking(snapshot->value()));
    unschedule(kPoll);
    GameUtil::destroyProgress();
}

void ContestRankPopup::setRank(const std::vector<contestRankData>& ranking) {
    // The podium takes three places off the strip. With 50 entries, min(50, 20) - 3 = 17 places
    // make the content 17 * 150 = 2550 wide.
    const int places = std::min(static_cast<int>(ranking.size()), kLastShownRank) - kPodiumRanks;
    strip->resetContent({places * kStripPitch, kStrip.height});
    // Entries past rank 20 are not drawn, yet they stay in the list for the rank lookup at the
    // end.
    for (const contestRankData& entry : ranking) {
        if (entry.rank <= kPodiumRanks)
            setTopRank(entry);
        else if (entry.rank <= kLastShownRank)
            setScroll(entry);
    }
    playSound(Sound::HighScore);

    const UserDatabase* database = UserDatabase::getInstance();
    const int64_t best = database->bestContestScore;
    // The rank comes from the list just read if the best score is in it, otherwise from the stored
    // contestRank.
    setMyRank(best, contest::rankOfScore(ranking, best, database->contestRank));
}

// Takes ranks 1 to 3 only, since rank - 1 indexes the podium places. The plates step down by 52,
// to y 488, 436 and 384.
void ContestRankPopup::setTopRank(const contestRankData& entry) {
    addAvatar(mainPopup, entry.dress, ui::at(kPodiumPlaces[entry.rank - 1]).tag(kPodiumTagBase + entry.rank))
        ->startByeAni(true);
    Sprite* plate = ui::addSprite(mainPopup, "txtbox_ranking_01.png",
                                  ui::at(410, 540 - 52 * entry.rank).anchor(Anchor::BottomLeft));
    ui::addLabel(plate, std::to_string(entry.rank), ui::text(18, Colors::Gold),
                 ui::at(10, 30).anchor(Anchor::Left));
    // Only a name that is still too long for the plate shrinks.
    ui::addLabel(plate, entry.nick, ui::white(18).fit(plate->getWidth() - 28),
                 ui::at(24, 30).anchor(Anchor::Left));
    ui::addLabel(plate, std::to_string(entry.score), ui::text(16, Colors::Blush),
                 ui::at(84, 5).anchor(Anchor::Bottom));
}

void ContestRankPopup::setScroll(const contestRankData& entry) {
    // Rank 4 gives place 0 at x 5, rank 20 gives place 16 at x 2405.
    const int place = entry.rank - kPodiumRanks - 1;
    Sprite* holder = ui::addSprite(strip->contentLayer, "box_ranking_03.png",
                                   ui::at(5 + kStripPitch * place, 6).anchor(Anchor::BottomLeft));
    // The box serves as the parent and for its width; its own picture is made fully transparent.
    holder->setOpacity(0);
    const float x = holder->getWidth() / 2;
    addAvatar(holder, entry.dress, {x, 25});

    ui::addPlate(holder, "txtbox_ranking_02.png", entry.nick, ui::text(16, Colors::Blush),
                 ui::at(x, 6).anchor(Anchor::Bottom))
        ->setOpacity(kHalfOpaque);
    Sprite* plate = ui::addSprite(holder, "txtbox_ranking_03.png", ui::at(x, 160).anchor(Anchor::Top));
    plate->setOpacity(kHalfOpaque);
    ui::addLabel(plate, std::to_string(entry.rank), ui::text(20, Colors::Blush), {23, 15});
    ui::addLabel(plate, std::to_string(entry.score), ui::white(16), {94, 15});
}

void ContestRankPopup::setMyRank(int64_t score, int64_t rank) {
    addOwnFigure(Text::ContestOwnScore, score, kOwnScoreX);
    addOwnFigure(Text::ContestOwnRank, rank, kOwnRankX);
}

void ContestRankPopup::addOwnFigure(int captionText, int64_t value, float x) {
    ui::addLabel(mainPopup, captionText, kHeading.sized(20), ui::at(x - 10, 50).anchor(Anchor::Right));
    // Zero is shown as a dash, for score and rank alike.
    ui::addLabel(mainPopup, value == 0 ? "-" : std::to_string(value), ui::onPicture(20),
                 ui::at(x, 50).anchor(Anchor::Left));
}

void ContestRankPopup::menuButtonClicked(MenuItem* item) {
    // The button's tag doubles as the reported code, which ContestScene takes as the sign to
    // leave.
    if (item->getTag() == kClosed) reportAndClose(kClosed);
}
