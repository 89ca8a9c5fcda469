#include "kitchen/Chef.h"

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
    game->serverTime += kHourMs;
    hands::wait(0.2);
    chef->loadData();
    EXPECT_EQ(stock(), kPortions);
    EXPECT_FALSE(chef->isCooking());
}

TEST_F(ChefTest, ABurnDoublesTheSpeedForFiveSeconds) {
    game->getChef(1)->max_gauge = 1000; // No portion ends in between.
    const auto loopsIn = [&](double seconds) {
        const float before = game->getChef(1)->current_gauge;
        hands::wait(seconds);
        return game->getChef(1)->current_gauge - before;
    };
    chef->startBurning();
    EXPECT_EQ(loopsIn(5.4), 10);
    EXPECT_EQ(loopsIn(5), 5);
}

} // namespace
