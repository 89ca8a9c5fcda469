/*
 * Checks the contest's rules first as plain functions with worked numbers, then as they act on
 * saved state. The ContestStateTest cases follow tickets, rewards, quests, the result popup and
 * the saved party through the inventory and the game data. Where chance matters, GameRandom is
 * seeded or ScriptedDraws supplies the numbers; where order matters, a write observer or a
 * StepRecorder notes the steps.
 */
#include "contest/ContestParty.h"
#include "contest/ContestRanking.h"
#include "contest/ContestResultPopup.h"
#include "contest/MatchRules.h"
#include "contest/ResultRules.h"
#include "platform/backend/Database.h"
#include "state/StateTest.h"
#include "support/ScriptedDraws.h"
#include "support/StepRecorder.h"
#include "village/ContestTickets.h"

using namespace contest;

namespace {

TEST(ContestRules, LevelsRaiseTheBossAndTheStakes) {
    // Hit points are 1000 times the level squared, so level 5 has 25000. The value column is that
    // of an ingredient, and the other balls follow from it: at level 2, a bad ball costs 5 * 20 =
    // 100 and a bonus brings 100 * 20 = 2000.
    const struct {
        int level, hp, attack, value;
    } cases[] = {{1, 1000, 50, 10}, {2, 4000, 150, 20}, {5, 25000, 750, 80}, {10, 100000, 2500, 190}};
    for (const auto& [level, hp, attack, value] : cases) {
        EXPECT_EQ(bossHp(level), hp);
        EXPECT_EQ(bossAttack(level), attack);
        EXPECT_EQ(ballValue(DropKind::Ingredient, level), value);
        EXPECT_EQ(ballValue(DropKind::Bad, level), -5 * value);
        EXPECT_EQ(ballValue(DropKind::Bonus, level), 100 * value);
    }
    // 1000 * 2000 * 2000 would be 4,000,000,000, so the result stops at the largest int. Scores
    // are held in the same way at the top, and at 0 below.
    EXPECT_EQ(bossHp(2000), INT32_MAX);
    EXPECT_EQ(scoreAfter(30, -50), 0);
    EXPECT_EQ(scoreAfter(INT32_MAX - 1, 1000), INT32_MAX);
}

TEST(ContestRules, ChefsAndJunkChangeTheFinalScoreWithinLimits) {
    // The four chef levels add up to 320 and bring 3200 on a score of 10000; two pieces of junk
    // take 400 of that. At the same rates the third case would come to 10000 + 30000 - 6000 =
    // 34000, but the limits hold it at 25000.
    const std::vector<gmChefData> chefs{{.level = 100, .craft_level = 50}, {.level = 120, .craft_level = 50}};
    EXPECT_EQ(tally(10000, 2, chefs).finalScore, 12800);
    EXPECT_EQ(tally(10000, 0, chefs).finalScore, 13200);
    EXPECT_EQ(tally(10000, 30, {{.level = 1500, .craft_level = 1500}}).finalScore, 25000);
    EXPECT_EQ(tally(INT32_MAX, 0, chefs).finalScore, INT32_MAX);
}

TEST(ContestRules, GradesAndRewardsFollowTheirTables) {
    for (const auto& [score, name] : {std::pair{-1, "f"}, {9999, "f"}, {10000, "d"}, {10'000'000, "sss"}})
        EXPECT_STREQ(getRewardData(score).name, name);
    EXPECT_EQ(getResultReward(1, 90), RewardType::Gem);
    EXPECT_EQ(getResultReward(1, 200), RewardType::Gold);
    EXPECT_EQ(getResultReward(3, 200), RewardType::ContractFragment);
    EXPECT_EQ(getResultReward(2, kRewardRolls - 1), RewardType::Contract);
    // The last argument is a roll that can raise the count: 0.49 leaves 1000, 0.99 makes it 1100.
    // A score of 1 still brings 100 gold.
    EXPECT_EQ(getRewardCnt(10000, RewardType::Gold, 0.49f), 1000);
    EXPECT_EQ(getRewardCnt(10000, RewardType::Gold, 0.99f), 1100);
    EXPECT_EQ(getRewardCnt(1, RewardType::Gold, 0), 100);
}

/// The first seed whose first draw picks that reward from the first column.
uint32_t seedDrawing(int type) {
    // Ends only when a seed fits, so the type must be one the first column can give. GameRandom is
    // left one draw past the seed, which is why the caller seeds it again.
    for (uint32_t seed = 1;; ++seed) {
        GameRandom::seed(seed);
        if (getResultReward(1, GameRandom::below(kRewardRolls)) == type) return seed;
    }
}

TEST(ContestRules, OnlyMoneyTakesADrawForItsCount) {
    for (const auto& [type, countDraws] : {std::pair{RewardType::Contract, 0}, {RewardType::Gem, 1}}) {
        const uint32_t seed = seedDrawing(type);
        GameRandom::seed(seed);
        const contestRewardData reward = drawReward(0, 1);
        const int nextDraw = GameRandom::next();

        GameRandom::seed(seed);
        // Replays the seed and skips one draw for the type plus countDraws for the count. If
        // drawReward took any other number, the next value would differ from the one noted above.
        for (int draw = 0; draw <= countDraws; ++draw)
            GameRandom::next();
        EXPECT_EQ(GameRandom::next(), nextDraw) << type;
        EXPECT_EQ(reward.type, type);
    }
}

TEST(ContestRules, TheRewardRollIsTakenFromTheDrawAsAFloat) {
    // Each draw lies just below a weight's end exactly, but reaches the next roll once made a float.
    const struct {
        int draw, column, type;
    } cases[] = {{390842000, 1, RewardType::Gem},
                 {390842001, 1, RewardType::Gold},
                 {906238048, 1, RewardType::ContractFragment},
                 {1958505025, 1, RewardType::GreaterTotem},
                 {2065879232, 3, RewardType::Contract},
                 {0, 2, RewardType::Gem}};
    // In this range a float holds only multiples of 32. 390842000 lies halfway and rounds down to
    // 390841984, still a gem; 390842001 rounds up to 390842016 and becomes gold.
    for (const auto& [draw, column, type] : cases) {
        // The first number decides the type. The zeros are there for draws that may follow, such
        // as the one for a gem count.
        const ScriptedDraws draws{draw, 0, 0};
        EXPECT_EQ(drawReward(0, column).type, type) << draw;
    }
}

TEST(ContestRules, RankingIsDenseAndSkipsHiddenAndBrokenEntries) {
    const auto ranking =
        readRanking(json(R"({"a":{"score":700,"nick":"Ann"},"b":{"score":900},"c":{"score":900},
        "d":{"score":9999,"notshow":1},"e":"text","f":{"score":"high","nick":5}})"));
    std::vector<std::pair<int, int64_t>> ranks;
    for (const contestRankData& entry : ranking)
        ranks.emplace_back(entry.rank, entry.score);
    // Equal scores share a rank and the next score gets the next number, so 700 is second, not
    // third. The hidden entry and the one that is plain text drop out, while an entry with an
    // unreadable score stays and counts as 0.
    EXPECT_EQ(ranks, (decltype(ranks){{1, 900}, {1, 900}, {2, 700}, {3, 0}}));
    EXPECT_EQ(rankOfScore(ranking, 700, 61), 2);
    // No entry has a score of 5, so the third argument comes back as the rank.
    EXPECT_EQ(rankOfScore(ranking, 5, 61), 61);
}

using ContestStateTest = StateTest;

TEST_F(ContestStateTest, OnlyATicketFromAFullStockRestartsTheWait) {
    signIn();
    inventory->addMoney(MoneyType::ContestTicket, 4 - contestTicketsHeld());
    const int64_t start = data->serverTime;
    // Four tickets are one more than the full stock of three. The first spend leaves three, so no
    // wait begins and the timer stays 0. The second, an hour later, leaves two and starts the
    // wait; the last two must not move it.
    for (const int64_t waitStart : {int64_t{0}, start + kHourMs, start + kHourMs, start + kHourMs}) {
        ASSERT_TRUE(spendContestTicket());
        EXPECT_EQ(data->getTimerDueTime(TimerId::ContestTicket), waitStart);
        data->serverTime += kHourMs;
    }
    EXPECT_FALSE(spendContestTicket());
    // The wait began at start + 1 h and the clock now stands at start + 4 h, so three hours of the
    // period are over and five remain.
    EXPECT_EQ(secondsToNextTicket(), 5 * 3600);
}

TEST_F(ContestStateTest, EveryKindOfRewardOutlastsARestart) {
    signIn();
    const auto holdings = [this] {
        return std::vector<int64_t>{gold(),
                                    inventory->getUserMoney(MoneyType::Gem),
                                    inventory->getUserMoney(MoneyType::Medal),
                                    data->getHeroCouponCnt(HeroCoupon::Normal),
                                    data->getHeroCouponCnt(HeroCoupon::Premium),
                                    std::ssize(inventory->totems),
                                    inventory->getItemCnt(ObjectId::ContractFragment),
                                    inventory->getItemCnt(ObjectId::Statue4Fragment),
                                    inventory->getItemCnt(ObjectId::Statue5Fragment)};
    };
    // The numbers are positions in the list that holdings returns, so the two must be changed
    // together. Both kinds of totem share position 5, the number of totems owned.
    const std::map<int, int> holdingOf{{RewardType::Gold, 0},
                                       {RewardType::Gem, 1},
                                       {RewardType::Medal, 2},
                                       {RewardType::Contract, 3},
                                       {RewardType::PremiumContract, 4},
                                       {RewardType::LesserTotem, 5},
                                       {RewardType::GreaterTotem, 5},
                                       {RewardType::ContractFragment, 6},
                                       {RewardType::Statue4Fragment, 7},
                                       {RewardType::Statue5Fragment, 8}};

    std::vector<int64_t> expected = holdings();
    std::set<int> typesSeen;
    for (int match = 0; match < 30; ++match) {
        for (const contestRewardData& reward : awardRewards(10'000'000)) {
            expected[holdingOf.at(reward.type)] += reward.count;
            typesSeen.insert(reward.type);
        }
    }
    // Makes sure that chance has brought each kind at least once; a kind never drawn would
    // otherwise pass unchecked.
    ASSERT_EQ(typesSeen.size(), holdingOf.size());
    device.pump();
    restart();
    EXPECT_EQ(holdings(), expected);
}

TEST_F(ContestStateTest, ANewTotemIsCollectedBeforeItsValueIsRolledAndStored) {
    signIn();
    constexpr int kTotem = 10170003;
    struct : backend::WriteObserver {
        void written(Kind, const std::string& path, const backend::Variant&) override {
            const auto& totems = UserInventory::getInstance()->totems;
            // An empty list gives -1, so the zeros expected below mean that the totem was already
            // in the list, with its value not yet rolled, at the first two writes.
            const int value = totems.empty() ? -1 : totems.back().value;
            // Together with the next line this turns a path such as 1/totemList/5 into totemList.
            const std::string node = path.substr(path.find('/') + 1); // after the tree's number
            seen.push_back(node.substr(0, node.find('/')) + " " + std::to_string(value));
        }
        std::vector<std::string> seen;
    } watch;
    backend::setWriteObserver(&watch);
    addReward({.type = RewardType::LesserTotem, .count = 1, .itemId = kTotem});
    backend::setWriteObserver(nullptr);
    const int value = inventory->totems.back().value;
    ASSERT_GT(value, 0);
    EXPECT_THAT(watch.seen,
                testing::ElementsAre("opendlist 0", "newitemlist 0", "totemList " + std::to_string(value)));
}

TEST_F(ContestStateTest, QuestsAskForAGradeOrACleanPot) {
    // Quest 59 is credited at 10000 but not at 9000, and quest 84 at 60000 even with junk in the
    // pot. Quest 81 looks at the junk alone: a score of 0 with a clean pot counts.
    const struct {
        int quest, score, junk, credited;
    } cases[] = {{59, 9000, 0, 0},  {59, 10000, 0, 1}, {84, 49000, 0, 0},
                 {84, 60000, 1, 1}, {81, 60000, 1, 0}, {81, 0, 0, 1}};
    for (const auto& [quest, score, junk, credited] : cases) {
        data->setUserDataInt(UserDataKey::QuestStep, ObjectId::quest(quest));
        // Starts each case from 0, so that credit from an earlier one cannot show up here.
        data->setUserDataInt(UserDataKey::QuestCnt, 0);
        creditQuests(tally(score, junk, {}));
        EXPECT_EQ(data->getUserInt(UserDataKey::QuestCnt), credited) << quest << " with " << score;
    }
}

TEST_F(ContestStateTest, TheResultStoresTheScoreAtOnceAndGrantsEachRewardWhenTheCountEnds) {
    signIn();
    run(create<Scene>());
    struct : CommonPopupDelegate {
        void popupCallback(int, int) override {}
    } scene;
    auto* result = add<ContestResultPopup>();
    result->delegate = &scene;
    StepRecorder rec;
    const ScriptedDraws draws{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; // five rewards of five gems
    result->setPoint(10000, 0, 31, 3, 5);
    const Lines stored = rec.lines(StepRecorder::Write);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(stored[0].starts_with("set contest/rank/uid "));
    EXPECT_TRUE(stored[1].starts_with("set contest/rankInfo/uid ") &&
                stored[1].find("\"hero_lv\":10") != std::string::npos)
        << stored[1];
    hands::wait(4);
    EXPECT_TRUE(rec.lines(StepRecorder::Money).empty()) << "still counting";
    hands::wait(0.3);
    Lines granted;
    // Each reward is drawn and paid before the next is drawn. Drawing all five first would pay the
    // same gems but record another order.
    for (int reward = 0; reward < 5; ++reward)
        granted.insert(granted.end(), {"draw 0", "draw 0", "money gm +5"});
    EXPECT_EQ(rec.lines({StepRecorder::Draw, StepRecorder::Money}), granted);
}

TEST_F(ContestStateTest, TheResultAnswersOnlyItsBoxAndLeaveButtons) {
    signIn();
    run(create<Scene>());
    auto* result = add<ContestResultPopup>();
    result->setPoint(10000, 0, 31, 3, 5);
    // Long enough for the count to end, which the test before this one places between 4 and 4.3
    // seconds.
    hands::wait(4.5);
    const Retained<MenuItem> item = create<MenuItem>("button_close.png", nullptr); // in no menu, kept across frames
    for (int tag : {0, 1, 802}) {
        item->setTag(tag);
        StepRecorder rec;
        result->menuButtonClicked(item);
        hands::step();
        EXPECT_EQ(rec.lines(), Lines{}) << tag;
    }
    item->setTag(800);
    StepRecorder rec;
    result->menuButtonClicked(item);
    EXPECT_EQ(rec.lines(StepRecorder::Sound), Lines{"sound eff_box_open.mp3"});
}

TEST_F(ContestStateTest, TheSavedPartyForgetsHeroesThatAreGone) {
    const int first = data->addHeroById(10050002);
    const int second = data->addHeroById(10050003);
    const int third = data->addHeroById(10050004);
    // 999 is no hero's number, and first is removed after saving. Both drop out when the party is
    // read back, and the rest keep their saved order.
    saveSelectHero({third, 999, first, second});
    data->removeHero(first);
    EXPECT_EQ(getSaveSelectHero(), (std::vector{third, second}));
}

} // namespace
