#include "platform/engine/Config.h"
#include "shell/ShellTest.h"
#include "shell/TitleScene.h"
#include "shell/TitleTempScene.h"

namespace {

class CheatPanelTest : public ShellTest {
protected:
    CheatPanelTest() { Config::get().set("developer", "true"); }
    ~CheatPanelTest() override { Config::get().set("developer", "false"); }

    static bool opensDuringASignIn(Scene* title) {
        GameData::getInstance()->loginState = LoginState::Pending;
        Director::getInstance()->replaceScene(title);
        hands::step();
        GameData::getInstance()->loginInProgress = true;
        Label* button = hands::findLabel("치트");
        EXPECT_TRUE(button);
        if (button) hands::tap(button);
        const bool opened = hands::findLabel("초기화") != nullptr;
        GameData::getInstance()->loginInProgress = false;
        return opened;
    }
};

} // namespace

TEST_F(CheatPanelTest, TheSignInScreenKeepsThePanelShutWhileASignInRuns) {
    EXPECT_FALSE(opensDuringASignIn(create<TitleScene>()));
    hands::tap(hands::findLabel("치트"));
    EXPECT_TRUE(hands::findLabel("초기화"));
    EXPECT_TRUE(opensDuringASignIn(create<TitleTempScene>()));
}
