#include "shell/SignIn.h"
#include "ShellTest.h"

#include <type_traits>

namespace {

// Only the starts whose callers go on by the answer give one: the title's buttons and the sign-in before a
// deletion.
static_assert(std::is_same_v<decltype(GameUtil::loginFacebook()), bool>);
static_assert(std::is_same_v<decltype(GameUtil::loginGoogle()), bool>);
static_assert(std::is_same_v<decltype(GameUtil::loginGuest()), bool>);
static_assert(std::is_void_v<decltype(GameUtil::loginApple())>);
static_assert(std::is_void_v<decltype(GameUtil::linkWithFacebook())>);
static_assert(std::is_void_v<decltype(GameUtil::linkWithGoogle())>);

using SignInTest = ShellTest;

TEST_F(SignInTest, AnAppleSignInAsksNothingAndLetsTheButtonsAnswerAgain) {
    game->loginInProgress = true;
    host.loginApple();
    EXPECT_FALSE(game->loginInProgress);
    EXPECT_EQ(activity.take("loginApple"), Calls{});
}

TEST_F(SignInTest, ALinkIsAskedForOnlyWithANetwork) {
    activity.answers["getNetworkState"] = false;
    GameUtil::linkWithFacebook();
    EXPECT_EQ(activity.take("linkFacebook"), Calls{});
    activity.answers["getNetworkState"] = true;
    GameUtil::linkWithFacebook();
    EXPECT_EQ(activity.take("linkFacebook"), Calls{""});
}

} // namespace
