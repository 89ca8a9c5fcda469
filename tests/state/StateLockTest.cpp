/*
 * Checks that rules which read the shared lists take the state lock. A helper thread holds the
 * lock for a moment while the test's own thread calls one rule, which may return only after the
 * helper is done.
 */
#include "StateTest.h"
#include "state/ObjectIds.h"

#include <atomic>
#include <thread>

namespace {

using ItemRulesTest = StateTest;

/// The database's thread writes these lists under the lock, so a rule that reads them must wait for it.
TEST_F(ItemRulesTest, EveryRuleWaitsWhileAnotherThreadHoldsTheStateLock) {
    signIn();
    const int dish = ObjectId::StarterDish;
    const std::pair<const char*, std::function<void()>> rules[] = {
        {"getFoodPrice", [&] { data->getFoodPrice(dish); }},
        {"getRandomFood", [&] { data->getRandomFood(true, true); }},
        {"getRandomIngredient", [&] { data->getRandomIngredient(true); }},
        {"checkFoodMasterMax", [&] { data->checkFoodMasterMax(); }},
        {"isLargeOrder", [&] { data->isLargeOrder(dish); }},
        {"isExistRecipe", [&] { data->isExistRecipe(dish); }},
        {"getFoodUpgradeCost", [&] { data->getFoodUpgradeCost(dish); }},
        {"isExistDress", [&] { data->isExistDress(1); }},
        {"isExistOpenedItem", [&] { data->isExistOpenedItem(dish); }},
        {"isExistNewItem", [&] { data->isExistNewItem(dish); }},
    };
    for (const auto& [name, rule] : rules) {
        std::atomic<bool> held = false;
        std::atomic<bool> released = false;
        std::thread holder([&] {
            const std::lock_guard lock(GameData::stateLock);
            held = true;
            // Long enough that a rule which does not wait returns while the flag is still false.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // Set before the guard lets go, so a rule that waited is certain to see it.
            released = true;
        });
        // Without this wait the rule could win the lock first and fail for no reason.
        while (!held)
            std::this_thread::yield();
        rule();
        EXPECT_TRUE(released) << name << " ran while the lock was held";
        holder.join();
    }
}

} // namespace
