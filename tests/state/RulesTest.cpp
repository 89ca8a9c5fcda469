/*
 * Exercises the player's rules, from items, money and totems to hero draws, mail and event shops,
 * by changing state through data, inventory and database. Results are checked in memory and, where
 * a rule also stores them, in the documents read back through device. Most tests share a fixture
 * that loads small catalogs and signs in before the test body runs, so expected numbers can be
 * worked out from those catalogs and the new player's defaults. Random rules are tested in two
 * ways: by collecting the distinct results of many draws, or by scripting the draws and counting
 * how many are used.
 */
#include "StateTest.h"
#include "platform/engine/Clock.h"
#include "state/StateUtil.h"
#include "support/LocalZone.h"
#include "support/ScriptedDraws.h"
#include "support/StepRecorder.h"

#include <set>

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::Ge;
using testing::Le;
using Document = StaticDataDocument;

namespace {

// Holds the catalogs that the tests below reckon with. A test that needs other entries calls use()
// again for that document, which then stands in for the one set here.
class Rules : public StateTest {
protected:
    // The catalogs are set before signIn(), so signing in already runs against them. The final
    // host.take() drops whatever sign-in reported, because later tests compare the host's lines
    // with an exact list.
    Rules() {
        use(Document::Ingredient,
            R"([{"seq": 10000101, "grade": 1, "cost": 10}, {"seq": 10000102, "grade": 1, "cost": 25},
                                      {"seq": 10000103, "grade": 3}, {"seq": 10000137, "grade": 3}])");
        use(Document::Food, R"([
            {"seq": 10010001, "type": 1, "mt1": 10000101, "mt1_cnt": 1},
            {"seq": 10010002, "type": 1, "grade": 2, "cook_type": 2, "mt1": 10000101, "mt1_cnt": 3, "mt2": 10000102, "mt2_cnt": 2},
            {"seq": 10010003, "type": 0, "mt1": 10000103, "mt1_cnt": 1}, {"seq": 10010047, "type": 0}])");
        use(Document::Hero, R"([{"seq": 10050001, "grade": 3, "class": 1, "atk": 20000, "hp": 100000},
            {"seq": 10050002, "grade": 4, "class": 1}, {"seq": 10050003, "grade": 5, "class": 1},
            {"seq": 10050004, "grade": 5, "class": 1}, {"seq": 10050005, "grade": 5, "class": 1, "type": 1},
            {"seq": 10050006, "grade": 5, "class": 2}])");
        use(Document::Totem, R"([{"seq": 10170001, "grade": 5, "target": 0, "ability": 10180001},
                                 {"seq": 10170002, "grade": 2, "target": 1, "ability": 10180008}])");
        signIn();
        host.take();
    }

    // Returns the distinct results of 60 calls, so a test can name the exact set a random rule may
    // give. With two equally likely results, the chance of missing one is 2 in 2^60. State changed
    // by one call is still there for the next, so a draw that adds something has to take it away
    // again.
    static std::set<int> outcomes(const std::function<int()>& draw) {
        std::set<int> seen;
        for (int i = 0; i < 60; ++i)
            seen.insert(draw());
        return seen;
    }
};

using NewPlayer = StateTest;

/// Holds the clock from now on at a time a test sets, and lets it run again when it goes.
struct VirtualClock {
    // Taken once at construction, so the times passed to set() are offsets from one fixed moment
    // and two calls with the same offset give the same time.
    const int64_t start = Clock::nowMs();
    void set(int64_t fromStartMs) const { Clock::setVirtual(start + fromStartMs); }
    ~VirtualClock() { Clock::setVirtual(-1); }
};

} // namespace

TEST_F(NewPlayer, StartsWithTheDefaults) {
    EXPECT_EQ(data->moneyMap,
              json(R"({"gd":200,"gm":10,"md":10,"ct":3,"candy":0,"snow":0,"petal":0,"shell":0})").map());
    // A copy, because extract() takes the two long lists out of the map. They are checked as 56
    // zeros here, and the JSON below covers what remains.
    backend::Variant::Map user = data->userMap;
    for (const char* list : {"av", "as"})
        EXPECT_EQ(user.extract(list).mapped(), std::vector<int>(56, 0));
    EXPECT_EQ(backend::Variant(user),
              json(R"({"openedDungeon":1, "LargeOrderCnt":1, "dungeonStage":[1,1,1,1,1,1], "lastOpen":0,
        "fortuneCnt":1, "nickname":"Dish Cart", "exp":0, "lv":1, "heroCouponCnt":[1,1,0,0,0,0], "tutoStep":0,
        "questStep":10160001, "questCnt":0, "bannerFlag":false, "truckLevel":0, "pack":[0,0,0,0,0,0,0,0],
        "heroRate":0, "truckskin":0, "review":0, "buyGetBagAll":0, "cropRainCnt":0, "dataflag":0})"));

    EXPECT_EQ(inventory->getItemCnt(ObjectId::BasicIngredient), 10000);
    EXPECT_THAT(data->openedIds, ElementsAre(ObjectId::BasicIngredient));
    EXPECT_THAT(data->newIds, ElementsAre());
    for (const gmNpcData& npc : data->npcs)
        EXPECT_EQ(npc.active, npc.npcId == 10040012);
    EXPECT_THAT(data->villageShop, AllOf(testing::SizeIs(8), Each(Field(&gmShopData::itemId, 10000102)),
                                         Each(Field(&gmShopData::itemCnt, AllOf(Ge(5), Le(19))))));
    // The wheel's order varies with the clock, so only its contents are compared: 1 to 12, once
    // apiece.
    EXPECT_THAT(data->wheelOrder, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
}

// Runs initData() twice at the same clock time. Eight draws are used up by the shop counts, so an
// equal wheel order in both runs has to come from the clock and not from the game's draws.
TEST_F(NewPlayer, TakesADrawForEachShopCountAndLaysTheWheelOutByTheClock) {
    const VirtualClock clock;
    clock.set(0);
    std::vector<int> order;
    for (int run = 0; run < 2; ++run) {
        StepRecorder rec;
        const ScriptedDraws draws{};
        data->initData();
        EXPECT_EQ(rec.lines(StepRecorder::Draw).size(), 8u); // No ingredient but the basic one is known.
        // The first run has no earlier order to compare with; it only fills order for the second.
        if (run == 1) {
            EXPECT_EQ(data->wheelOrder, order);
        }
        order = data->wheelOrder;
    }
}

TEST_F(Rules, ItemsStackRunOutAndAreDiscoveredOnce) {
    // 9995 and 10 would make 10005, but the stack stops at 9999. Only the first call returns true,
    // and the id is listed as new once although it was added twice.
    EXPECT_TRUE(inventory->addItem(10000102, 9995));
    EXPECT_FALSE(inventory->addItem(10000102, 10));
    EXPECT_EQ(device.get(3, mine("ingredientlist", "10000102/cnt")), 9999);
    EXPECT_EQ(device.get(1, mine("newitemlist", "newitemlist")), json("[10000102]"));

    inventory->addItem(10010001, 2);
    inventory->addItem(ObjectId::FeverTicket, 2);
    inventory->removeItem(ObjectId::FeverTicket, 1);
    EXPECT_EQ(device.get(2, mine("etcitem", "etcitem/10220006/cnt")), 1);
    // 10000 is more than any of the other three stacks holds (9999, 2 and 1), so removing too much
    // empties the entry and does not leave a negative count. The basic ingredient keeps its 10000,
    // yet its document is gone too: that stack exists in memory without being stored.
    for (const int id : {ObjectId::BasicIngredient, 10000102, 10010001, ObjectId::FeverTicket})
        inventory->removeItem(id, 10000);
    EXPECT_THAT(inventory->ingredients, ElementsAre(Field(&invenItem::cnt, 10000)));
    EXPECT_EQ(inventory->getTotalFoodCnt(), 0);
    EXPECT_TRUE(device.get(3, mine("ingredientlist")).is_null());
    EXPECT_TRUE(device.get(3, mine("foodlist")).is_null());
    EXPECT_TRUE(device.get(2, mine("etcitem")).is_null());

    // A hero id is refused as an item, and the refusal must not leave it marked as opened.
    EXPECT_FALSE(inventory->insertItem({.id = 10050001, .cnt = 1}, true));
    EXPECT_FALSE(data->isExistOpenedItem(10050001));

    // Removing an id takes out its first occurrence alone, so 103, 104, 103 becomes 104, 103 and
    // the duplicate stays.
    data->newIds = {10000103, 10000104, 10000103}; // As an older save may hold them.
    data->removeNewItem(10000103);
    EXPECT_THAT(data->newIds, ElementsAre(10000104, 10000103));
}

TEST_F(Rules, TotemsFillFreeSeqsAndStrengthenOnlyTheirWearer) {
    // With no weapons or armor in the catalogs, the bonuses checked below come from totems alone.
    use(Document::Weapon, "[]");
    use(Document::Armor, "[]");
    const int hero = data->addHeroById(10050001);
    for (const int id : {10170001, 10170001, 10170001, 10170002})
        inventory->addTotem(id);
    // Frees a number in the middle of 1 to 4. The next totem takes 2 and not 5, so a seq can come
    // to mean another totem after a removal.
    inventory->removeTotem(2);
    EXPECT_EQ(inventory->addTotem(10170001), 2);
    // Totems 1 and 2 target heroes and totem 4 targets chefs, so the same wearer number 1 means
    // hero 1 for the first two and chef 1 for the last. Totem 3 stays at wearer 0, which is why
    // one free hero totem is counted below.
    for (const int seq : {1, 2, 4})
        inventory->getInvenTotem(seq)->heroSeq = 1;

    data->setHeroStat(hero);
    data->setChefStat(1);
    EXPECT_EQ(data->getHero(hero)->atk, 26); // 20 and twice 15 percent.
    EXPECT_EQ(data->getBattlePoint(hero), 36);
    EXPECT_EQ(data->getChef(1)->fryBonus, 400);
    EXPECT_EQ(data->getChef(1)->roastBonus, 0);
    EXPECT_EQ(inventory->getTotemCntUserSeq(0, totemTarget::Hero), 1);
    // The catalog's one chef totem has grade 2, so a roll gives either that totem or 0 for none.
    EXPECT_EQ(outcomes([&] { return data->getRandomTotem(TotemRoll::Grade1To3, totemTarget::Chef); }),
              (std::set{0, 10170002}));
}

TEST_F(Rules, MoneyIsOnlySpentWhenHeld) {
    // A new player holds 200 gold: 201 is refused without taking anything, while spending the
    // exact balance is allowed and leaves 0.
    EXPECT_FALSE(inventory->spendMoney(MoneyType::Gold, 201));
    EXPECT_TRUE(inventory->spendMoney(MoneyType::Gold, 200));
    EXPECT_EQ(device.get(1, mine("money")), json(R"({"gd": 0})"));

    // A stored amount that is not a whole number reads as 0, not as 2, and the host is told in two
    // lines.
    device.set(1, mine("money", "gm"), 2.5);
    EXPECT_EQ(inventory->getUserMoney(MoneyType::Gem), 0);
    EXPECT_THAT(host.take(), ElementsAre("moneyNotInt64 Error gm", "moneyType Error Double"));
}

TEST_F(Rules, AnEventPaysForItsGoalsUpToTheLimit) {
    data->eventGoals[SeasonalEvent::Santa - 1] = {{.seq = 10010002, .unit = 30}};
    const auto sell = [&](int dish, int count) {
        inventory->checkEventMoney(dish, count);
        return inventory->getUserMoney(MoneyType::Snow);
    };
    // No event timer is running yet, so a sale of the goal dish pays nothing.
    EXPECT_EQ(sell(10010002, 1), 0);
    data->startTimer(TimerId::CherryRunning, 2 * kDayMs);
    data->startTimer(TimerId::SantaRunning, kDayMs);
    EXPECT_EQ(sell(10010001, 1), 0);
    // 16 dishes at 30 make 480. The next would make 510 but is cut to 500, and the one after adds
    // nothing.
    EXPECT_EQ(sell(10010002, 16), 480);
    EXPECT_EQ(sell(10010002, 1), 500);
    EXPECT_EQ(sell(10010002, 1), 500);
    // The limit applies to what the event has paid, not to the balance: once that log is reset,
    // the same sale lifts the balance past 500 to 530.
    database->resetEventLogGetCnt(SeasonalEvent::Santa);
    EXPECT_EQ(sell(10010002, 1), 530);

    // Two days outlast both timers. getCurrentEvent() then answers None, while the currentEvent
    // field still holds the last event, so the two are not interchangeable.
    data->serverTime += 2 * kDayMs;
    EXPECT_EQ(data->getCurrentEvent(), SeasonalEvent::None);
    EXPECT_EQ(data->currentEvent, SeasonalEvent::Santa);
}

TEST_F(Rules, PremiumDrawsCountTheirBadLuck) {
    int streak = 0;
    for (int draw = 0; draw < 60; ++draw) {
        const gmHeroData* hero = data->getHero(data->addHero(RecruitKind::Premium));
        EXPECT_EQ(hero->grade, catalog::hero(hero->heroId).grade());
        // Works out the expected count independently: one more for every three-star hero in a row,
        // back to 0 on any other grade.
        streak = hero->grade == 3 ? streak + 1 : 0;
        // Stops at the first mismatch, since every later count builds on this one.
        ASSERT_EQ(data->getUserInt(UserDataKey::HeroRate), streak);
    }
    EXPECT_EQ(device.get(1, mine("user", "heroRate")), streak);
}

TEST_F(Rules, AUniqueDrawAvoidsOwnedHeroesWhileItCan) {
    // Removes the drawn hero again so that all 60 draws face the same set of owned heroes.
    const auto draw = [&] {
        const int seq = data->addHero(RecruitKind::Premium, 5, true);
        const int id = data->getHero(seq)->heroId;
        data->removeHero(seq);
        return id;
    };
    // The catalog has four five-star heroes, but 10050005 has type 1 and 10050006 has class 2, and
    // neither is expected from this draw. That leaves two candidates: owning one forces the other,
    // and owning both lets either come again.
    data->addHeroById(10050003);
    EXPECT_EQ(outcomes(draw), std::set{10050004});
    data->addHeroById(10050004);
    EXPECT_EQ(outcomes(draw), (std::set{10050003, 10050004}));
    // The catalog has no hero of grade 1, and a draw without candidates returns 0 in place of a
    // seq.
    EXPECT_EQ(data->addHero(RecruitKind::Normal, 1), 0);

    // Hero 1's nickname is kept in the settings under its seq. Removal has to clear it, because
    // seq 1 is free again and the next hero to take it would otherwise inherit the name.
    Settings::getInstance()->setString(GameUtil::getHeroNicknameKey(1), "Bo");
    data->removeHero(1);
    EXPECT_EQ(Settings::getInstance()->getString("heronick1"), "");
    EXPECT_TRUE(device.get(1, mine("hero", "1")).is_null());
    EXPECT_EQ(data->getEmptyHeroSeq(), 1);
}

TEST_F(Rules, AUniquePickIsDrawnAgainWhileItsHeroIsOwned) {
    use(Document::Hero,
        R"([{"seq": 10050011, "grade": 5, "class": 1}, {"seq": 10050012, "grade": 5, "class": 1},
        {"seq": 10050013, "grade": 5, "class": 1}, {"seq": 10050014, "grade": 4, "class": 1}])");
    // A draw picks candidate (int)(draw / 2^31 * 10000) mod the number of candidates.
    const auto drawFor = [](int n) { return static_cast<int>((n + 0.5) / 10000 * 2147483648.0); };
    // Recruited heroes stay owned, so the cases below build on one another and their order
    // matters. The check on left() shows that the whole script was used, which proves how many
    // times the pick was repeated.
    const auto recruit = [&](int grade, std::vector<int> script) {
        const ScriptedDraws draws(std::move(script));
        const int heroId = data->getHero(data->addHero(RecruitKind::Premium, grade, true))->heroId;
        EXPECT_EQ(draws.left(), 0) << heroId;
        return heroId;
    };
    // The candidates are 10050011 to 10050013 in that order. Picks 0 and 3 both give index 0
    // modulo three, which is the owned 10050011, so a third draw is needed; pick 2 gives 10050013.
    data->addHeroById(10050011);
    EXPECT_EQ(recruit(5, {drawFor(0), drawFor(3), drawFor(2)}), 10050013);
    // Every four-star hero is owned, but not every five-star one: the pick stands.
    data->addHeroById(10050014);
    EXPECT_EQ(recruit(4, {drawFor(0)}), 10050014);
    // Every five-star hero is owned: the pick stands.
    data->addHeroById(10050012);
    // 1 modulo three is index 1, so 10050012 is taken at the first draw although it is owned.
    EXPECT_EQ(recruit(5, {drawFor(1)}), 10050012);
}

TEST_F(Rules, APackageFlagGrowsAShortListToEightAndSetsAnyEntryOfALongerOne) {
    // Five entries with index 6 are padded with zeros to eight before entry 6 is set. Nine entries
    // keep their length. Two entries with index 8 also grow to eight, but entry 8 is still outside
    // the list, so nothing is set.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"[1,0,0,0,0]", 6, "[1,0,0,0,0,0,1,0]"},
        {"[0,0,0,0,0,0,0,0,0]", 8, "[0,0,0,0,0,0,0,0,1]"},
        {"[0,1]", 8, "[0,1,0,0,0,0,0,0]"},
    };
    for (const auto& [before, index, after] : cases) {
        data->userMap["pack"] = json(before);
        data->setBuyPackage(index, true);
        EXPECT_EQ(device.get(1, mine("user", "pack")), json(after)) << before << " " << index;
    }
    // The last case left eight entries, and reading past the end answers false.
    EXPECT_FALSE(data->getBuyPackageFlag(9));
}

TEST_F(Rules, DishesAreLearnedByDiscoveryAndPricedByGrade) {
    data->checkMakableFood();
    EXPECT_THAT(data->newRecipeIds, ElementsAre());
    // These make both ingredients of 10010002 known. 10010003 has its ingredient too but is of
    // type 0 and is not learned. The second check adds no duplicate.
    data->addOpenedItem(10000102);
    data->addOpenedItem(10000103);
    data->checkMakableFood();
    data->checkMakableFood();
    EXPECT_THAT(data->newRecipeIds, ElementsAre(10010002));

    gmFoodData* recipe = data->getFoodRecipeData(10010002);
    recipe->masterRate = 700;
    // At grade 1 the price equals the cost of the ingredients, 3 * 10 + 2 * 25 = 80, and every
    // further grade adds half of that. The gems are 20 times the grade. A mastery of 700 is enough
    // for grades 1 to 3 but not for 4.
    const std::tuple<int, int, int, bool> grades[] = {
        {1, 80, 20, true}, {2, 120, 40, true}, {3, 160, 60, true}, {4, 200, 80, false}};
    for (const auto& [grade, price, gems, ready] : grades) {
        recipe->grade = grade;
        EXPECT_EQ(data->getFoodPrice(10010002), price);
        EXPECT_EQ(data->getFoodUpgradeCost(10010002), gems);
        EXPECT_EQ(data->checkFoodMasterMax(), ready);
    }
    // At the highest grade there is nothing to upgrade to, so even a mastery of 9999 does not make
    // the dish ready.
    recipe->grade = kMaxGrade;
    recipe->masterRate = 9999;
    EXPECT_FALSE(data->checkFoodMasterMax());
}

TEST_F(Rules, RandomPicksKeepToWhatThePlayerKnows) {
    // Adds two dishes that the flags tell apart: the first flag keeps 10010047 out, the second
    // keeps out 10010003, whose ingredient has not been opened.
    data->addFoodRecipe(10010003);
    data->addFoodRecipe(10010047);
    EXPECT_EQ(outcomes([&] { return data->getRandomFood(true, true); }), std::set{10010001});
    EXPECT_EQ(outcomes([&] { return data->getRandomFood(true, false); }), (std::set{10010001, 10010003}));
    EXPECT_EQ(outcomes([&] { return data->getRandomFood(false, true); }), (std::set{10010001, 10010047}));

    // The basic ingredient is already known but is not a candidate, so the fallback is returned.
    EXPECT_EQ(data->getRandomIngredient(false), ObjectId::FallbackIngredient);
    // 10000137 and the dish 10010001 are opened as well to show that neither is picked as an
    // ingredient. With the flag set, the grade 1 ingredient 10000102 drops out too and the grade 3
    // one remains.
    for (const int id : {10000102, 10000103, 10000137, 10010001})
        data->addOpenedItem(id);
    EXPECT_EQ(outcomes([&] { return data->getRandomIngredient(false); }), (std::set{10000102, 10000103}));
    EXPECT_EQ(outcomes([&] { return data->getRandomIngredient(true); }), std::set{10000103});
}

TEST_F(Rules, RandomPicksWorkOutTheirShareInFloat) {
    // Six dishes in id order, so the index a draw works out to can be read off the dish returned.
    data->recipes.clear();
    for (int dish = 10010001; dish <= 10010006; ++dish)
        data->recipes.push_back({.foodId = dish});
    const auto food = [&](int draw) {
        const ScriptedDraws draws{draw};
        return data->getRandomFood(false, false);
    };
    // In float, six times this draw reaches 5 well before five sixths of the draws.
    EXPECT_EQ(food(1'789'569'600), 10010005);
    // Floats of this size lie 128 apart, and 1789569600 is midway between two of them. It rounds
    // down, and six times its share stays just under 5, giving index 4. One more rounds up, the
    // product rounds to exactly 5, and index 5 follows.
    EXPECT_EQ(food(1'789'569'601), 10010006);

    for (const int id : {10000102, 10000103, 10000104})
        data->addOpenedItem(id);
    const auto ingredient = [&](int draw) {
        const ScriptedDraws draws{draw};
        return data->getRandomIngredient(false);
    };
    // The highest draws round up to 10000, which is 1 modulo three.
    EXPECT_EQ(ingredient(2'147'483'583), 10000102);
    // 2147483583 rounds down to 2^31 - 128, which scales to 9999, or 0 modulo three. 2147483584 is
    // midway to 2^31 and rounds up to it, so its share is a full 1.
    EXPECT_EQ(ingredient(2'147'483'584), 10000103);
}

TEST_F(Rules, ABountyNeedsAMonsterThatDropsItsReward) {
    use(Document::Monster, R"([{"seq": 10110007, "drop1": 10000103}])");
    data->wantedList.push_back({.seq = 1});
    data->setWantedMonster(1);
    // The monster's drop has not been opened yet, so the bounty is left without a reward. Opening
    // 10000103 and asking again fills it in.
    EXPECT_EQ(data->getWantedData(1)->rewardId, 0);
    data->addOpenedItem(10000103);
    data->setWantedMonster(1);
    EXPECT_EQ(data->getWantedData(1)->monsterId, 10110007);
    EXPECT_EQ(data->getWantedData(1)->coolTime, 4200);
}

TEST_F(Rules, AchievementsAndQuestsCountOnlyWhileOpen) {
    using namespace AchievementIndex;
    // The seqs run one ahead of the indexes: 10080002 belongs to index 1 and 10080010 to index 9,
    // the places read back from av below.
    use(Document::Achievement,
        R"([{"seq": 10080002, "goal": 2}, {"seq": 10080010, "goal": 100}, {"seq": 10080011, "goal": 20}])");
    // The daily count stops at its goal of 2 after three calls, whereas the repeating one runs
    // past its goal of 100 to 150.
    for (int i = 0; i < 3; ++i) {
        data->countAchievement(DailyServe);
        data->countAchievement(RepeatServe, 50);
    }
    EXPECT_EQ(device.get(1, mine("user", "av/1")), 2);
    EXPECT_EQ(device.get(1, mine("user", "av/9")), 150);
    data->setAchievementValue(DailyServe, 0);
    EXPECT_TRUE(data->checkAchieveValueChange());
    // Once the state is 1, counting is refused.
    data->setAchievementState(DailyServe, 1);
    EXPECT_FALSE(data->countAchievement(DailyServe));

    // Both repeating goals have two completions, and the second argument looks further ahead. The
    // results fit a growth of about 5 percent a step: three steps take 100 to 115, two take 20 to
    // 22. The same call leaves the state of Dungeon1Floor at 0.
    for (const int index : {RepeatServe, RepeatLargeOrder, Dungeon1Floor})
        data->addAchievementCompleteCnt(index, 2);
    EXPECT_EQ(data->getContinueAchieveGoalCnt(RepeatServe, 1), 115);
    EXPECT_EQ(data->getContinueAchieveGoalCnt(RepeatLargeOrder, 0), 22);
    EXPECT_EQ(data->getAchievementState(Dungeon1Floor), 0);

    // These values are read from the player's state and not from counting calls; index 21, for
    // one, gives 30, one less than the stage of 31 set here.
    data->setAchievementValue(ChallengeLevel, 5);
    data->setDungeonStage(5, 31);
    data->recipes[0].grade = kMaxGrade;
    data->npcs[0].likability = data->npcs[0].max_like;
    for (const auto& [index, value] : {std::pair{21, 30}, {22, 1}, {24, 1}, {25, 1}, {26, 1}})
        EXPECT_EQ(data->getAchievementValue(index), value) << index;

    // A new player is on the first quest, so quest 2 does not count. A call may name several
    // quests: one match among them is enough, and the amount of 2 is added once.
    EXPECT_FALSE(data->countQuest({ObjectId::quest(2)}));
    EXPECT_TRUE(data->countQuest({ObjectId::quest(1), ObjectId::quest(3)}, 2));
    EXPECT_EQ(device.get(1, mine("user", "questCnt")), 2);
}

TEST_F(Rules, ANewLocalDayResetsTheMissionsOnce) {
    // Has to be in force before mktime() below, which reads the tm as local time.
    const LocalZone tokyo("JST-9"); // Its midnight falls in the middle of a day in UTC.
    std::tm lateEvening{};
    strptime("2024-03-05 23:59", "%F %R", &lateEvening);
    lateEvening.tm_isdst = -1;
    // Sets values that a reset would change, moves the clock and saves the time, then reports what
    // is left. Refilling them on each call makes every tick show by itself whether a reset took
    // place.
    const auto tickAt = [&, start = std::mktime(&lateEvening) * kSecondMs](int64_t offsetMs) {
        for (const int index : {8, 9})
            data->setAchievementValue(index, 3);
        data->setUserDataInt(UserDataKey::FortuneCnt, 0);
        setTime(start + offsetMs);
        database->saveData(RecordKind::CurTime);
        device.pump(2);
        return std::vector{data->getAchievementValue(8), data->getAchievementValue(9),
                           data->getUserInt(UserDataKey::FortuneCnt)};
    };
    // Index 8 goes back to 0 and the fortune count to 1, while index 9 keeps its 3 across the day
    // change.
    const std::vector reset{0, 3, 1};
    const std::vector untouched{3, 3, 0};
    // The first tick resets because lastOpen is still 0. 30 seconds later it is 23:59:30 on the
    // same day; two minutes after the start it is 00:01 on the next.
    EXPECT_EQ(tickAt(0), reset);
    EXPECT_EQ(tickAt(30 * kSecondMs), untouched);
    EXPECT_EQ(tickAt(2 * kMinuteMs), reset);
    EXPECT_EQ(device.get(1, mine("user", "lastOpen")), device.nowMs / kSecondMs);
    EXPECT_EQ(tickAt(3 * kMinuteMs), untouched);
    // This is 7 March 2025, and the last reset fell on 6 March 2024, a leap year. Both are the
    // 66th day of their year, so a comparison by day of the year alone would miss the change.
    EXPECT_EQ(tickAt(366 * kDayMs + 3 * kMinuteMs), reset); // The same day of another year.
}

TEST_F(Rules, MailGrantsItsRewardOnceAndToleratesNonsense) {
    device.set(2, mine("mailbox", "mailbox"), json(R"([
        {"rewardType": 1002, "rewardValue": 50}, {"rewardType": 1005, "rewardValue": 2},
        {"rewardType": 1014, "rewardId": 10000103, "rewardValue": 4}, {"rewardType": 1015, "rewardValue": 1},
        {"rewardType": 1009, "rewardId": 10050002}, {"rewardType": 1010}, {"rewardType": 1010},
        {"rewardType": 1012, "rewardValue": 1}, {"rewardType": 1009}, {"rewardType": "1001", "rewardValue": 5},
        {"mailText": ")" + std::string(254, 'a') + R"(한"}])"));
    database->requestMailbox();
    finishLoading();
    // Mail 0 is asked for twice but pays once. The others are still found by their first numbers
    // after earlier mails have gone, and mail 10 is left unreceived.
    for (const int id : {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
        data->receiveMail(id);

    // 10 gems from the start and 50 from mail 0 make 60; a second payment would make 110. Gold
    // stays at 200 because a reward type given as a string grants nothing.
    EXPECT_EQ(inventory->getUserMoney(MoneyType::Gem), 60);
    EXPECT_EQ(gold(), 200);
    EXPECT_EQ(data->getHeroCouponCnt(HeroCoupon::Premium), 3);
    EXPECT_EQ(inventory->getItemCnt(10000103), 4);
    EXPECT_THAT(inventory->etcItems, ElementsAre(Field(&invenItem::id, ObjectId::FeverTicket)));
    // The hero mail without an id adds no hero, and the two mails of type 1010 report the banner
    // once.
    EXPECT_THAT(data->heroes, ElementsAre(Field(&gmHeroData::grade, 4)));
    EXPECT_THAT(host.take(), ElementsAre("banner removed"));
    // The text is 254 letters and one character of three bytes in UTF-8, 257 bytes in all. The
    // character that does not fit is dropped whole, not cut in the middle.
    EXPECT_THAT(data->getMails(), ElementsAre(Field(&gmMailData::mailText, std::string(254, 'a'))));
    EXPECT_EQ(device.get(2, mine("mailbox", "mailbox")).vector().size(), 1u);
}

TEST_F(Rules, AMailedItemStoresEveryOtherItem) {
    inventory->etcItems.push_back({.id = ObjectId::FeverTicket, .cnt = 3}); // Held, not yet stored.
    device.set(2, mine("mailbox", "mailbox"),
               json(R"([{"rewardType": 1012, "rewardId": 10220003, "rewardValue": 2}])"));
    database->requestMailbox();
    finishLoading();
    // Granting one item writes the whole list, so the tickets put straight into memory above are
    // stored along with it.
    data->receiveMail(0);
    device.pump(2);
    EXPECT_EQ(device.get(2, mine("etcitem", "etcitem/10220003/cnt")), 2);
    EXPECT_EQ(device.get(2, mine("etcitem", "etcitem/10220006/cnt")), 3);
}

TEST_F(Rules, AnEventShopStocksFourOfItsEightOffers) {
    // Before the shop is stocked, a lookup answers with a seq of -1.
    EXPECT_EQ(data->getEventShopData(SeasonalEvent::Santa, 1).seq, -1);
    // Gives the ingredient offer a single candidate, so its itemId is known in advance.
    data->addOpenedItem(10000103);
    std::set<std::vector<int>> seen;
    const VirtualClock clock;
    for (int run = 0; run < 20; ++run) {
        // The stock is laid out by the clock's second; the game's draws pick only its ingredient.
        clock.set(run * kSecondMs);
        StepRecorder rec;
        const ScriptedDraws draws{};
        data->setEventShopData(SeasonalEvent::Santa);
        // A set, so a size of 4 proves that the four offers differ from one another.
        std::set<std::vector<int>> stock;
        for (int number = 1; number <= 4; ++number) {
            const gmEventShopData offer = data->getEventShopData(SeasonalEvent::Santa, number);
            EXPECT_EQ(offer.seq, number);
            stock.insert({offer.itemType, offer.buyMax, offer.cost, offer.itemValue, offer.itemId});
        }
        // The ingredient offer accounts for the draws: one when it is in stock, none otherwise.
        EXPECT_EQ(stock.size(), 4u);
        EXPECT_EQ(std::ssize(rec.lines(StepRecorder::Draw)),
                  std::ranges::count(stock, 1014, [](const std::vector<int>& offer) { return offer[0]; }));
        // merge() moves entries out of stock, so it comes after the checks that read it.
        seen.merge(stock);
    }
    // The fields are type, purchase limit, cost, value and item id, with id 0 for rewards that
    // name no item. Twenty seconds' worth of stock has to show all eight offers and nothing else.
    EXPECT_EQ(seen, (std::set<std::vector<int>>{{1002, 3, 40, 30, 0},
                                                {1002, 1, 100, 100, 0},
                                                {1007, 1, 200, 1, 0},
                                                {1005, 1, 250, 1, 0},
                                                {1014, 2, 80, 30, 10000103},
                                                {1015, 1, 100, 1, 10220006},
                                                {1012, 1, 200, 1, 10220002},
                                                {1016, 1, 200, 5, 10220007}}));
}
