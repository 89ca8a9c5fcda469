#include "framework/CommonScene.h"
#include "state/StateTest.h"

namespace {

class SignInPollTest : public StateTest {
protected:
    SignInPollTest() {
        run(create<CommonScene>());
        data->loginState = LoginState::Pending;
        data->loginInProgress = true;
        GameUtil::addProgress();
        hands::wait(0.1);
    }

    void letTheAnswerArrive() {
        hands::wait(0.1);
        EXPECT_EQ(data->loginState, LoginState::Pending);
        device.pump();
        hands::wait(0.1);
    }
};

TEST_F(SignInPollTest, ASuccessBeginsOnlinePlay) {
    database->auth->SignInAnonymously();
    letTheAnswerArrive();
    EXPECT_EQ(data->loginState, LoginState::Finished);
    finishLoading();
    EXPECT_TRUE(data->takeEvent(dataEventCode::UserDataComplete));
}

TEST_F(SignInPollTest, AFailureIsToldOnceAndFreesTheScreen) {
    database->socialLogin = true;
    database->auth->SignInWithCredential({});
    letTheAnswerArrive();
    EXPECT_EQ(data->loginState, LoginState::Finished);
    EXPECT_FALSE(data->loginInProgress);
    EXPECT_TRUE(hands::findLabel("ERROR"));
    hands::back();
    EXPECT_EQ(hands::visibleNodes(), std::vector<Node*>{scene});
}

} // namespace
