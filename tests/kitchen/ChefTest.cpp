/*
 * Runs a chef through real frames and checks how cooking fills the gauge, how finished portions
 * reach the stock and in which order the results are stored. The first fixture starts a batch of
 * thirty portions in its constructor, while the second signs a player in and leaves each test to
 * start its own. Both change the chef's record directly to bring a portion's end nearer or push it
 * out of reach.
 */
#include "kitchen/Chef.h"
#include "kitchen/GameTop_Cook.h"

#include "support/ScreenTest.h"

namespace {

constexpr int kPancakes = 10010002;
constexpr int kPortions = 30;

class ChefTest : public ScreenTest {
protected:
    ChefTest() {
        game->addFoodRecipe(kPancakes);
        chef = ui::add(screen, create<Chef>());
        chef->setChef(1);
        chef->makeFood(kPancakes, kPortions, 0);
    }

    static int stock() { return UserInventory::getInstance()->getItemCnt(kPancakes); }

    Chef* chef;
};

TEST_F(ChefTest, TimeAwayCountsEvenIfALoopEndsBeforeTheKitchenHearsOfIt) {
    hands::wait(0.9);
    // The clock jumps between two waits that together last 1.1 seconds, so a one-second loop ends
    // after the jump but before loadData is called. The hour must still finish all thirty
    // portions.
    game->serverTime += kHourMs;
    hands::wait(0.2);
    chef->loadData();
    EXPECT_EQ(stock(), kPortions);
    EXPECT_FALSE(chef->isCooking());
}

TEST_F(ChefTest, TheCookPanelCountsOnlyOnItsPlusAndMinus) {
    auto* panel = ui::add(screen, create<GameTop_Cook>());
    panel->setChef(chef);
    panel->setSelectedFood(ObjectId::StarterDish);
    hands::step();
    const auto caption = [] { return hands::findLabel("Cook ×1") != nullptr; };
    ASSERT_TRUE(caption());
    for (int tag : {1, 4, 100}) {
        EXPECT_EQ(press(panel, tag), Lines{}) << tag;
        EXPECT_TRUE(caption()) << tag;
    }
    EXPECT_EQ(press(panel, 2), Lines{"sound eff_button_click.mp3"});
    EXPECT_FALSE(caption());
}

TEST_F(ChefTest, OnlyTheEndOfACookAnimationFillsTheGaugeByItsOwnBonus) {
    gmChefData& record = *game->getChef(1);
    record.max_gauge = 1000;
    // Bonuses count in ten-thousandths: 5000 adds 0.5 to the usual 1, which gives the 1.5 expected
    // below.
    record.simmerBonus = 5000;
    const float before = record.current_gauge;
    for (const char* other : {"idle1", "animation", ""})
        chef->animationEnd(other);
    EXPECT_EQ(record.current_gauge, before);
    chef->animationEnd("cook_simmer");
    EXPECT_FLOAT_EQ(record.current_gauge, before + 1.5f);
}

TEST_F(ChefTest, ABurnDoublesTheSpeedForFiveSeconds) {
    game->getChef(1)->max_gauge = 1000; // No portion ends in between.
    const auto loopsIn = [&](double seconds) {
        const float before = game->getChef(1)->current_gauge;
        hands::wait(seconds);
        return game->getChef(1)->current_gauge - before;
    };
    chef->startBurning();
    // Five seconds at two loops a second make 10, and the remaining 0.4 seconds are too short for
    // another. That remainder carries into the next wait, where 5.4 seconds at normal speed
    // complete 5 loops.
    EXPECT_EQ(loopsIn(5.4), 10);
    EXPECT_EQ(loopsIn(5), 5);
}

} // namespace

#include "state/StateTest.h"

namespace {

/// The first part of the path of each write, in order.
Lines writtenNodes(const StepRecorder& rec) {
    Lines nodes;
    // Takes what lies between the first space and the first slash, so "set foodlist/uid/1" gives
    // "foodlist". Repeated nodes are kept.
    for (const std::string& line : rec.lines(StepRecorder::Write))
        nodes.push_back(line.substr(line.find(' ') + 1, line.find('/') - line.find(' ') - 1));
    return nodes;
}

class ChefWrites : public StateTest {
protected:
    ChefWrites() {
        signIn();
        data->addFoodRecipe(kPancakes);
        data->chefs.push_back({.num = 1});
        run(create<Scene>());
        chef = add<Chef>();
        chef->setChef(1);
    }

    void finishPortionIn(StepRecorder& rec) {
        // Half a point short of full, so the next loop completes the portion. The extra frame
        // after the first write lets the rest of the writes arrive before they are compared.
        data->getChef(1)->current_gauge = data->getChef(1)->max_gauge - 0.5f;
        rec.clear();
        hands::waitUntil([&] { return !rec.lines(StepRecorder::Write).empty(); }, 5);
        hands::step();
    }

    Chef* chef;
};

TEST_F(ChefWrites, TheStockIsStoredBeforeTheChefAndAtTheEndBeforeTheRecipe) {
    data->getChef(1)->makeFoodMaxCnt = 2;
    chef->makeFood(kPancakes, 2, 0);
    data->getChef(1)->max_gauge = 1000; // no portion ends while the cooking time gathers
    StepRecorder rec;
    hands::wait(31);
    finishPortionIn(rec);
    EXPECT_EQ(writtenNodes(rec), (Lines{"foodlist", "opendlist", "newitemlist", "cheflist"})); // a first dish
    finishPortionIn(rec);
    EXPECT_EQ(writtenNodes(rec), (Lines{"foodlist", "recipeList", "cheflist", "user"}));
}

} // namespace
