/*
 * Plays the game's part against the activity that stands in for the Java side. The fixture
 * registers natives that write down what they are told, and the tests call methods by name and
 * signature as the game would. Dialogs appear in the director's overlay, where press() and
 * chooseAccount() operate them. Answers arrive over the following frames, so answers() steps the
 * director and empties the list. Prices are kept apart, as they come without being asked for.
 */
#include "platform/activity/Activity.h"

#include "platform/activity/Locale.h"
#include "platform/engine/Director.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Menu.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;
using Text = const std::string&;

// The way a JNI signature spells a string. "(II)V" in the same notation takes two ints and returns
// nothing.
const std::string kString = "Ljava/lang/String;";
// The values 0 and 1 are the tags of the dialogs' two menu items.
enum Button { No, Yes };

// Searches depth first, the node itself included, and returns the first match or null. With
// several dialogs open, that is the one found earliest in the tree.
template <class T>
T* findNode(Node* node) {
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (Node* child : node->getChildren())
        if (T* found = findNode<T>(child)) return found;
    return nullptr;
}

/// Plays the game's side, with the director paused throughout.
struct ActivityTest : EngineTest {
    ActivityTest() {
        director.pause();

        // The natives have to be in place before the activity is created below. Successful logins
        // and links share one handler that notes the bare token, which makes tokens from either
        // directly comparable.
        java::Natives natives;
        natives.nativeLoginFail = [this] { heard.push_back("login failed"); };
        natives.nativeGoogleLoginSuccess = natives.nativeGoogleLinkSuccess =
            natives.nativeFacebookLoginSuccess = [this](Text token) { heard.push_back(token); };
        natives.nativeCallbackVideoAds = [this](int result) {
            heard.push_back("video " + std::to_string(result));
        };
        natives.nativeInappCancel = [this] { heard.push_back("cancelled"); };
        natives.nativeSetPrice = [this](Text price, Text title, int index) {
            prices.push_back(std::to_string(index) + title + price);
        };
        natives.nativeBillingReponse = [this](Text id, Text, Text) { heard.push_back("granted " + id); };
        natives.nativeSendBuyInappInfo = [this](Text, Text id, int64_t) { heard.push_back("logged " + id); };
        natives.nativeExit = [this] { heard.push_back("exit"); };
        java::registerNatives(natives);

        // Two products, so 0 and 1 are the valid indexes. Each phrase is just "%s".
        host.emplace(
            activity::Manifest{[](activity::Phrase) { return "%s"; },
                               {{"tea", "$1", [] { return "Tea"; }}, {"pie", "$2", [] { return "Pie"; }}}});
    }

    // The lambdas hold this fixture's pointer. Putting the former natives back here, before any
    // member is destroyed, keeps the activity from reaching the lists while it is torn down after
    // them.
    ~ActivityTest() override { java::registerNatives(nativesBefore); }

    java::Value call(Text name, Text signature = "()V", const java::Arguments& arguments = {}) {
        const java::Method* method = java::cppCall()->findMethod(name, signature);
        // A missing name or a wrong signature fails the test with its text instead of calling
        // through null.
        if (!method) throw std::logic_error("no method " + name + signature);
        return (*method)(arguments);
    }

    /// What the natives hear over the next frames; they must not have heard anything yet.
    Lines answers() {
        // An answer given inside the call itself, before a frame has run, shows up here as a
        // failure.
        EXPECT_EQ(heard, Lines());
        for (int i = 0; i < 3; ++i)
            director.step(0.016f);
        // Leaves the list empty, so the next check starts afresh.
        return std::exchange(heard, {});
    }

    Lines press(Button button) {
        findNode<Menu>(director.getOverlay())->getChildByTag<MenuItem>(button)->activate();
        return answers();
    }

    Lines chooseAccount(Text name) {
        findNode<EditBox>(director.getOverlay())->setText(name);
        return press(Yes);
    }

    Lines signIn(Text method, Text name) {
        call(method);
        return chooseAccount(name);
    }

    Director& director = *Director::getInstance();
    // Initialised before the constructor's body runs, and so holds the natives from before this
    // fixture registered its own.
    const java::Natives nativesBefore = java::natives();
    std::optional<activity::Activity> host;
    Lines heard, prices;
};

TEST_F(ActivityTest, HasEveryMethodUnderItsExactSignature) {
    const std::map<std::string, Lines> methods = {
        {"()V", {"showBannerView",
                 "hideBannerView",
                 "showAdmobInter",
                 "showAdmobVideoAds",
                 "showUnityVideoAds",
                 "showAppLovinVideo",
                 "showTapjoyVideoAds",
                 "appLovinDissmiss",
                 "showTapjoyOfferwall",
                 "getOwnedItemsList",
                 "loginFacebook",
                 "loginGoogle",
                 "linkFacebook",
                 "linkGoogle",
                 "logoutGoogle",
                 "googlePlayLogin",
                 "googlePlayLogout",
                 "showAchievement",
                 "showLeaderBoard",
                 "removeNotification",
                 "setScreenOn",
                 "setScreenOff",
                 "exitGame"}},
        {"()I",
         {"getBannerHeight", "getParentHeight", "getAppVersionNum", "getChineseLangType", "getDeviceHeight",
          "getSoftButtonsBarHeight"}},
        {"()Z",
         {"canShowAdmobVideoAds", "canShowUnityVideoAds", "canShowAppLovinVideoAds", "canShowTapjoyVideoAds",
          "getNetworkState"}},
        {"(I)Z", {"canShowFacebookVideoAds"}},
        {"(I)V", {"showFacebookVideoAds", "buyInapp"}},
        {"(II)V", {"reportScore"}},
        {"()" + kString, {"getAppVersion", "getLangCode", "getCountryCode"}},
        {"(" + kString + ")V", {"consumeInapp", "openURL", "openPelmorGame", "openStorePelmorGame"}},
        {"(" + kString + ")I", {"isInstallPelmorGame"}},
        {"(" + kString + "II)V", {"addLocalPush"}},
        {"(" + kString + kString + ")V", {"showInappComplete"}},
        {"(" + kString + kString + kString + kString + ")V", {"showExitAlert"}},
        {"(" + kString + kString + kString + kString + "I)V", {"sendTrackEvent"}},
    };
    // Methods are looked up by name and signature together. That is why reportScore, listed with
    // two ints, must not be found with one.
    for (const auto& [signature, names] : methods)
        for (const std::string& name : names)
            EXPECT_NE(host->findMethod(name, signature), nullptr) << name;
    EXPECT_EQ(host->findMethod("reportScore", "(I)V"), nullptr);
    // The activity is reachable from the game for as long as it lives, and no longer.
    host.reset();
    EXPECT_EQ(java::cppCall(), nullptr);
}

TEST_F(ActivityTest, TokenDependsOnProviderAndAccountName) {
    const Lines token = signIn("loginGoogle", "ann");
    ASSERT_EQ(token.size(), 1u);
    // Spaces around the name are dropped, and linking gives the same token as logging in. Another
    // name or another provider gives a different one.
    EXPECT_EQ(signIn("linkGoogle", " ann "), token);
    EXPECT_NE(signIn("loginGoogle", "bob"), token);
    EXPECT_NE(signIn("loginFacebook", "ann"), token);

    // A blank name is not accepted: nothing is answered and the dialog stays open, which is why No
    // can still be pressed on the next line.
    EXPECT_EQ(signIn("loginGoogle", " "), Lines());
    EXPECT_EQ(press(No), Lines{"login failed"});
}

TEST_F(ActivityTest, PurchaseIsOwnedUntilConsumed) {
    // Lets the first frames pass, in which the prices arrive. An entry reads index, title, price.
    answers();
    EXPECT_EQ(prices, (Lines{"0Tea$1", "1Pie$2"}));

    // There is no product 2, so the purchase is cancelled without a dialog to press.
    call("buyInapp", "(I)V", {2});
    EXPECT_EQ(answers(), Lines{"cancelled"});
    call("buyInapp", "(I)V", {0});
    EXPECT_EQ(press(No), Lines{"cancelled"});
    call("buyInapp", "(I)V", {1});
    EXPECT_EQ(press(Yes), (Lines{"granted pie", "logged pie"}));

    // Asking again grants the pie once more, because it has been bought and not yet consumed.
    call("getOwnedItemsList");
    EXPECT_EQ(answers(), Lines{"granted pie"});
    call("getOwnedItemsList");
    // The pie is consumed before a frame has run, so the list asked for just above has nothing
    // left to grant.
    call("consumeInapp", "(" + kString + ")V", {"pie"});
    EXPECT_EQ(answers(), Lines());
}

TEST_F(ActivityTest, EachVideoHasOneResult) {
    call("showAdmobVideoAds");
    // Both videos are asked for before either is answered. One press must settle one of them and
    // leave the other's dialog in place.
    call("showAdmobVideoAds");
    EXPECT_EQ(press(Yes), Lines{"video 1"});
    EXPECT_EQ(press(No), Lines{"video 0"});
}

TEST_F(ActivityTest, QuitDialogEndsTheGameOnlyWhenConfirmed) {
    // No comes first, since the end of the game, once requested, would still be seen in the other
    // round.
    for (const Button button : {No, Yes}) {
        call("showExitAlert", "(" + kString + kString + kString + kString + ")V",
             {"Quit", "Really?", "Yes", "No"});
        EXPECT_EQ(press(button), button == Yes ? Lines{"exit"} : Lines());
        EXPECT_EQ(director.isEndRequested(), button == Yes);
    }
}

TEST_F(ActivityTest, StorePageMarksTheOtherGameAsInstalled) {
    for (const Button button : {No, Yes}) {
        call("openStorePelmorGame", "(" + kString + ")V", {"other"});
        // The dialog's outcome is checked through the installed state, so what the natives heard
        // is ignored.
        press(button);
        EXPECT_EQ(std::get<int>(call("isInstallPelmorGame", "(" + kString + ")I", {"other"})),
                  button == Yes ? 1 : 0);
    }
}

TEST(LocaleTest, ReadsTheCommonSpellings) {
    // Expected values read language/country/traditional script. Chinese is traditional when the
    // name says Hant or the country is TW, but a script that is named wins: zh-Hans-HK stays
    // simplified. Names without a usable language fall back to English with no country.
    const std::map<std::string, std::string> cases = {
        {"de", "de//0"},           {"ko_KR.UTF-8", "ko/KR/0"}, {"zh-Hant", "zh//1"}, {"zh_TW", "zh/TW/1"},
        {"zh-Hans-HK", "zh/HK/0"}, {"C.UTF-8", "en//0"},       {"", "en//0"},        {"nonsense", "en//0"}};
    for (const auto& [name, expected] : cases) {
        const activity::Locale locale = activity::parseLocale(name);
        EXPECT_EQ(locale.language + "/" + locale.country + "/" + std::to_string(locale.traditionalScript),
                  expected)
            << name;
    }
}

} // namespace
