/*
 * Opens the cooking panel over a chef and works it with taps, as a player would. One part checks
 * how far from a recipe's icon a tap still picks it, the other the order of payment, sound and
 * storage when a chef is upgraded.
 */
#include "kitchen/Chef.h"
#include "kitchen/GameBottom_Cook.h"
#include "state/TextData.h"
#include "support/ScreenTest.h"

namespace {

constexpr int kPancakes = 10010002;

TEST_F(ScreenTest, ARecipeIsPickedWithinFiftyPointsOfItsIconsMiddle) {
    game->addFoodRecipe(kPancakes);
    Chef* chef = ui::add(screen, create<Chef>());
    chef->setChef(1);
    // Distance decides, not the box: (0, -48) lies 48 points away, while (40, -40) lies about 56.6
    // away, beyond the limit of fifty.
    const struct {
        Vec2 fromMiddle;
        bool picked;
    } cases[] = {
        {{0, -48}, true},   // below the icon's box, but near enough
        {{40, -40}, false}, // in the box's corner, but too far
        {{0, 0}, true},
    };
    for (const auto& [fromMiddle, picked] : cases) {
        SCOPED_TRACE(testing::Message() << fromMiddle.x << ", " << fromMiddle.y);
        auto* panel = ui::add(screen, create<GameBottom_Cook>());
        panel->setChef(chef);
        panel->showLayer();
        hands::wait(1);
        const Node* card = nullptr;
        for (Node* node : hands::visibleNodes())
            if (node->getTag() == kPancakes) card = node;
        ASSERT_NE(card, nullptr);
        hands::tap(card->getWorldBox().center() + fromMiddle);
        EXPECT_EQ(hands::findLabel(tr(kPancakes)) != nullptr, picked);
        // Each case gets a new panel, so a recipe picked in one cannot leave its name on screen
        // for the next.
        panel->removeFromParent();
        hands::step();
    }
}

} // namespace

#include "state/StateTest.h"
#include "support/StepRecorder.h"

namespace {

class CookPanelWrites : public StateTest {
protected:
    CookPanelWrites() {
        signIn();
        run(create<Scene>());
        chef = add<Chef>();
        chef->setChef(1);
        panel = add<GameBottom_Cook>();
        panel->setChef(chef);
        panel->showLayer();
        hands::wait(1);
    }

    Chef* chef;
    GameBottom_Cook* panel;
};

TEST_F(CookPanelWrites, AnUpgradeIsPaidAndRungUpBeforeTheChefIsStored) {
    // Adding the difference brings the purse to exactly 10, whatever it held: with 500 it adds
    // -490.
    inventory->addMoney(MoneyType::Gold, 10 - gold());
    hands::tap(hands::findLabel("Upgrade")); // the tab
    StepRecorder rec;
    hands::tap(hands::findPictures("button_hassan_upgrade_on.png").at(0));
    Lines steps;
    for (const std::string& line : rec.lines())
        steps.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
    EXPECT_EQ(steps, (Lines{"money gd", "set money/uid/gd", "sound eff_coin.mp3", "set cheflist/uid/1"}));
}

} // namespace
