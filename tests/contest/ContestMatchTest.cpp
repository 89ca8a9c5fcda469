/*
 * Plays the contest match piece by piece in simulated time: the drop board with its flippers, the
 * boss, and the start of a fight. The board takes its balls from the DropQueues the fixture owns
 * and reports through ContestBottomCallback; the boss reports its drops through
 * ContestBossCallback. Tests fill the queues or strike the boss, let time pass, and compare what
 * the callbacks collected.
 */
#include "contest/ContestBottomLayer.h"
#include "contest/ContestTopLayer.h"
#include "contest/Contest_Slime.h"
#include "expedition/Creature.h"
#include "state/StateObserver.h"
#include "support/ScreenTest.h"
#include "support/ScriptedDraws.h"

#include <numeric>

using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr Vec2 kLeftHalf{100, 600};
constexpr Vec2 kRightHalf{540, 600};

struct DropBoardTest : ScreenTest, ContestBottomLayerDelegate {
    DropBoardTest() { newBoard(); }

    // Also called in the middle of a test to play a second game. The collected scores start
    // afresh, but queues and drainedReports carry over.
    void newBoard() {
        screen->removeAllChildren();
        scored.clear();
        board = ui::add(screen, create<ContestBottomLayer>(queues, *this));
        board->setBottomState(BoardState::Dropping);
    }
    void ContestBottomCallback(int kind, int value) override {
        if (kind == BoardReport::BallScored) scored.push_back(value);
        drainedReports += kind == BoardReport::Drained;
    }
    /// How far the tip is above the horizontal, in degrees.
    static float lift(BoardSide side) {
        // The side's number is the index into the lever pictures found, and at() throws if there
        // are too few. The flippers mirror each other, so the left sign is turned: -50 on the left
        // and 50 on the right both read as a lift of 50.
        const float rotation =
            hands::findPictures("ui_ct_lever.png").at(static_cast<int>(side))->getRotation();
        return side == BoardSide::Left ? -rotation : rotation;
    }

    DropQueues queues;
    ContestBottomLayer* board = nullptr;
    std::vector<int> scored;
    int drainedReports = 0;
};

TEST_F(DropBoardTest, EachHalfOfTheScreenWorksItsFlipper) {
    for (const auto& [point, pressed, other] : {std::tuple{kLeftHalf, BoardSide::Left, BoardSide::Right},
                                                {kRightHalf, BoardSide::Right, BoardSide::Left}}) {
        hands::press(point);
        hands::wait(0.3);
        EXPECT_NEAR(lift(pressed), 50, 3);
        EXPECT_NEAR(lift(other), -20, 3);
        hands::release();
        hands::wait(0.3);
        EXPECT_NEAR(lift(pressed), -20, 3);
    }
}

TEST_F(DropBoardTest, TheFlippersCannotBeSwitchedOff) {
    board->setTouchEnabled(false);
    hands::press(kLeftHalf);
    hands::wait(0.2);
    EXPECT_GT(lift(BoardSide::Left), 0);
    hands::release();
}

TEST_F(DropBoardTest, BallsRollIntoThePotRightPipeFirst) {
    // Drops alternate between the pipes, starting on the right. An ingredient of level 2 is worth
    // 20, a bad ball of level 1 -50 and a bonus of level 1 1000, so the order of the scores tells
    // the order of the pipes.
    queues = {.left = {{DropKind::Bad, 1}}, .right = {{DropKind::Ingredient, 2}, {DropKind::Bonus, 1}}};
    hands::wait(1);
    const Vec2 body = toPoints(board->getBalls().at(0)->body->GetPosition());
    EXPECT_LT(hands::findPictures("ball_01_a.png").at(0)->getWorldBox().center().distance(body), 0.1);
    hands::wait(8);
    EXPECT_THAT(scored, ElementsAre(20, -50, 1000));
}

TEST_F(DropBoardTest, ABallHeldForTenSecondsVanishesUnscored) {
    queues.right = {{DropKind::Bad, 1}};
    hands::press(kRightHalf);
    hands::wait(10);
    EXPECT_EQ(board->getBalls().size(), 1);
    hands::wait(1);
    hands::release();
    EXPECT_TRUE(board->getBalls().empty());
    EXPECT_TRUE(scored.empty());
}

TEST_F(DropBoardTest, ABallStopsAgeingAtItsLifetime) {
    b2World world({0, 0});
    auto* ball = ui::add(screen, create<IngredientBall>());
    ball->setItem(world, {320, 500}, DropKind::Ingredient, 1);
    hands::wait(12.5);
    EXPECT_GE(ball->age, IngredientBall::kLifeSeconds);
    // The previous test puts the lifetime at about ten seconds. An age that went on counting would
    // come to about 12.5 and break this bound.
    EXPECT_LT(ball->age, IngredientBall::kLifeSeconds + 1);
}

TEST_F(DropBoardTest, DrainingLetsOnlyBonusBallsOutAndReportsOnce) {
    // Only the bonus may score: at level 2 it is worth 100 * 20 = 2000. The other three entries
    // must go without leaving a value in scored.
    queues.left = {{DropKind::Ingredient, 1}, {DropKind::Bad, 1}, {DropKind::Bonus, 2}, {DropKind::Bad, 1}};
    board->setBottomState(BoardState::Draining);
    hands::wait(1.6);
    EXPECT_EQ(drainedReports, 0);
    hands::wait(8);
    EXPECT_THAT(scored, ElementsAre(2000));
    EXPECT_EQ(drainedReports, 1);
}

TEST_F(DropBoardTest, WhileDrainingAnEmptyDropStillTakesItsSidesTurn) {
    queues.right = {{DropKind::None, 0}, {DropKind::Bonus, 1}};
    board->setBottomState(BoardState::Draining);
    hands::wait(1);
    EXPECT_TRUE(board->getBalls().empty());
    // The empty entry was used up without making a ball, and the bonus did not follow at once: it
    // has to wait for the next turn of its side.
    EXPECT_EQ(queues.right.size(), 1);
    hands::wait(1.3);
    EXPECT_EQ(board->getBalls().size(), 1);
}

TEST_F(DropBoardTest, WorkingTheFlippersBeatsLeavingThemAlone) {
    // Plays 40 drops, a new one about every 90 frames. i % 2 picks the pipe and i % 4 the kind, so
    // i = 0 and 1 send a bad ball down each side, and 2 and 3 an ingredient. Both sides thus get
    // the same mixture, 20 of each kind in all.
    const auto play = [this](bool attentive) {
        newBoard();
        for (int i = 0; i < 40; ++i) {
            (i % 2 ? queues.left : queues.right)
                .push_back({i % 4 < 2 ? DropKind::Bad : DropKind::Ingredient, 1});
            for (int frame = 0; frame < 90; ++frame) {
                hands::step();
                // One finger, which bats a bad ball once it is on a flipper.
                for (const IngredientBall* ball : std::vector(board->getBalls())) {
                    const Vec2 at = toPoints(ball->body->GetPosition());
                    if (!attentive || ball->value > 0 || at.y > 290 || std::abs(at.x - 320) > 150) continue;
                    hands::press(at.x < 320 ? kLeftHalf : kRightHalf);
                    hands::wait(0.1);
                    hands::release();
                    frame += 10;
                    // The wait has run the game on, so balls in this copy of the list may be gone
                    // by now. The next frame looks at the board afresh.
                    break;
                }
            }
        }
        hands::wait(10);
        return std::reduce(scored.begin(), scored.end());
    };
    const int idle = play(false);
    // Left alone, all 40 balls score at level 1: 200 for the ingredients less 1000 for the bad
    // ones, which makes -800.
    EXPECT_EQ(idle, 20 * 10 - 20 * 50);
    EXPECT_GT(play(true), 0);
}

struct BossTest : ScreenTest, ContestBossDelegate {
    // boss is built by its member initializer before this body runs, so it can be hooked up here.
    BossTest() { boss->delegate = this; }
    void ContestBossCallback(int kind, int level) override { drops.emplace_back(kind, level); }

    // Gives -1 if no gauge is visible, which no real percentage can be mistaken for.
    static float gaugeShown() {
        float shown = -1;
        for (Node* node : hands::visibleNodes())
            if (auto* gauge = dynamic_cast<ProgressTimer*>(node)) shown = gauge->getPercentage();
        return shown;
    }

    Contest_Slime* boss = ui::add(screen, create<Contest_Slime>(), ui::screenCenter());
    std::vector<std::pair<int, int>> drops;
};

TEST_F(BossTest, ALethalThirdHitDropsTwiceAtTheLevelItMet) {
    // From 1000 the first hit leaves 714. The second, flagged true, does one and a half times as
    // much and leaves 285, so a third hit like the first is lethal.
    EXPECT_EQ(boss->setHit(1000, false, 50), 286);
    EXPECT_EQ(gaugeShown(), 71); // 714 of 1000, in whole percents
    EXPECT_EQ(boss->setHit(1000, true, 50), 429);
    EXPECT_TRUE(drops.empty());
    boss->setHit(1000, false, 50);
    // Both drops carry level 1, although the boss already stands at level 2 with 4000 hit points
    // when this is checked.
    EXPECT_THAT(drops, ElementsAre(Pair(DropKind::Bonus, 1), Pair(testing::Ne(DropKind::Bonus), 1)));
    EXPECT_EQ(boss->hp, 4000);
    EXPECT_TRUE(hands::findLabel("Lv.2"));
}

TEST_F(BossTest, HugeHitsAndLevelsDoNotOverflow) {
    EXPECT_EQ(boss->setHit(70'000'000, true, 100), 40'000'000);
    while (boss->getLevel() < 200)
        boss->setHit(700'000'000, false, 0);
    // At level 200 the boss has 1000 * 200 * 200 = 40,000,000 hit points. This hit takes
    // 10,000,000 and leaves 75 percent. Working that out as hp * 100 would need 3,000,000,000,
    // more than a 32-bit int holds.
    boss->setHit(35'000'000, false, 0);
    EXPECT_EQ(gaugeShown(), 75);
    EXPECT_EQ(boss->hp, 30'000'000);
}

// Appends matches depth first, a parent before its children, and does not clear the list. Derived
// types match too: the boss is a Creature, so two heroes and the boss give the three figures
// expected below.
template <typename T>
void collect(Node* node, std::vector<T*>& found) {
    if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    for (Node* child : node->getChildren())
        collect(child, found);
}

/// Notes, at each hero's head start, whether the boss was already on the attack.
struct BossWatch : StateObserver {
    void moneyChanged(MoneyType, int64_t, std::string_view) override {}
    void timerSet(TimerId, int64_t) override {}
    void drawTaken(int, bool) override { attackingAtDraw.push_back(boss->attacking); }
    // Must be set before the observer is installed, as drawTaken reads it unchecked.
    const Contest_Slime* boss = nullptr;
    std::vector<bool> attackingAtDraw;
};

using ContestFight = ScreenTest;

TEST_F(ContestFight, TheHeroesGetReadyBeforeTheBossAttacks) {
    game->contestPartySeqs = {game->addHeroById(10050002), game->addHeroById(10050003)};
    DropQueues queues;
    auto* fight = ui::add(screen, create<ContestTopLayer>(queues));
    std::vector<Creature*> figures;
    collect(fight, figures);
    std::vector<Contest_Slime*> bosses;
    collect(fight, bosses);
    ASSERT_EQ(figures.size(), 3u);
    ASSERT_EQ(bosses.size(), 1u);

    BossWatch watch;
    watch.boss = bosses[0];
    StateObserver::install(&watch);
    {
        // One draw for each of the two heroes. Both have to be taken while the boss is still idle,
        // hence two times false below.
        const ScriptedDraws draws = ScriptedDraws::units({0.5, 0.5});
        fight->setAttack(true);
    }
    StateObserver::install(nullptr);
    EXPECT_EQ(watch.attackingAtDraw, (std::vector<bool>{false, false}));
    EXPECT_TRUE(bosses[0]->attacking);
    for (const Creature* figure : figures)
        if (figure != bosses[0]) {
            EXPECT_EQ(figure->state, CreatureState::Ready);
        }
}

} // namespace
