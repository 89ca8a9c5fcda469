#include "devtools/CheatPopup.h"
#include "platform/engine/Config.h"
#include "shell/ShellTest.h"
#include "shell/TitleScene.h"
#include "shell/TitleTempScene.h"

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
