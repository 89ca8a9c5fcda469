#include "devtools/CheatPopup.h"
#include "platform/engine/Config.h"
#include "shell/ShellTest.h"
#include "shell/TitleScene.h"
#include "shell/TitleTempScene.h"
#include "support/ScriptedDraws.h"

namespace {

class CheatPanelTest : public ShellTest {
protected:
    CheatPanelTest() { Config::get().set("developer", "true"); }
    ~CheatPanelTest() override { Config::get().set("developer", "false"); }

    static void show(Scene* title) {
        GameData::getInstance()->loginState = LoginState::Pending;
        Director::getInstance()->replaceScene(title);
        hands::step();
    }

    static void pressTheButton() {
        Label* button = hands::findLabel("치트");
        ASSERT_TRUE(button);
        hands::tap(button);
    }

    static CheatPopup* panel() {
        CheatPopup* found = nullptr;
        Director::getInstance()->getRunningScene()->walk([&found](Node& node) {
            if (auto* popup = dynamic_cast<CheatPopup*>(&node)) found = popup;
        });
        return found;
    }
};

} // namespace

TEST_F(CheatPanelTest, TheTitlesOpenThePanelUndimmedAndTheSignInScreenNotDuringASignIn) {
    for (const bool signInScreen : {true, false}) {
        SCOPED_TRACE(signInScreen);
        show(signInScreen ? static_cast<Scene*>(create<TitleScene>()) : create<TitleTempScene>());
        GameData::getInstance()->loginInProgress = true;
        pressTheButton();
        EXPECT_EQ(panel() != nullptr, !signInScreen);
        GameData::getInstance()->loginInProgress = false;
        pressTheButton();
        ASSERT_TRUE(panel());
        EXPECT_FALSE(panel()->backLayer->isVisible());
    }
}

// The villagers stand in the grid as the truck's visitors do, each of whom picks a dish of today's menu when
// it is made; the one villager who likes a dish on the menu picks it without a draw.
TEST_F(CheatPanelTest, TheVillagerGridDrawsTheVillagersAsVisitors) {
    GameData::getInstance()->todayMenu = {10010001, 10010003};
    auto* cheats = ui::open<CheatPopup>(screen, screen, 10);
    const ScriptedDraws draws(std::vector<int>(20, 0));
    cheats->menuButtonClicked(cheats->mainMenu->getChildByTag<MenuItem>(1002));
    EXPECT_EQ(draws.left(), 1);
}
