/*
 * Checks the traffic between the game and the platform in both directions. Outgoing calls to the
 * Java activity are recorded by method name, with arguments joined by bars, and answered from a
 * table the test fills; take() hands over the recorded calls and empties the list. Incoming events
 * are played through the native callbacks or by giving the network module a ready-made HTTP
 * response. Where the request itself matters, a small local server records what arrives.
 */
#include "ShellTest.h"
#include "platform/engine/Config.h"
#include "platform/engine/HttpClient.h"
#include "shell/Analytics.h"
#include "shell/AndroidUtil.h"
#include "shell/Device.h"
#include "shell/GamesService.h"
#include "shell/NetworkModule.h"
#include "shell/Notifications.h"
#include "shell/Purchases.h"
#include "shell/VideoAds.h"
#include "state/SettingKeys.h"
#include "support/ScriptedDraws.h"
#include "text/shell.h"

#include <httplib.h>
#include <thread>

namespace {

using namespace GameUtil;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Is a Node so that it can hang in the scene and disappear like a real screen, and takes both
// kinds of callback in order of arrival.
struct Listener : Node, VideoAdsDelegate, NetworkDelegate {
    using Answer = std::array<int, 4>;

    void videoAdsCallback(bool rewarded) override { videos.push_back(rewarded); }
    void networkCallback(int type, int state, int a, int b) override {
        answers.push_back({type, state, a, b});
    }

    std::vector<bool> videos;
    std::vector<Answer> answers;
};

using PlatformCallsTest = ShellTest;

TEST_F(PlatformCallsTest, NegativeArgumentsAtTheEndAreLeftOut) {
    // Trailing negatives are cut, but the first argument goes out even if it is -1. In {1, -1, 3,
    // 0} the -1 stays, because dropping it would shift the arguments behind it.
    const std::pair<std::array<int, 4>, const char*> cases[] = {{{7, -1, -1, -1}, "(I)V"},
                                                                {{-1, -1, -1, -1}, "(I)V"},
                                                                {{3, 120, -1, -1}, "(II)V"},
                                                                {{1, -1, 3, 0}, "(IIII)V"}};
    for (const auto& [n, signature] : cases) {
        AndroidUtil::callVoidFuncParamInt("any", n[0], n[1], n[2], n[3]);
        EXPECT_EQ(activity.lastSignature, signature);
    }
}

TEST_F(PlatformCallsTest, WithoutAnActivityEverythingReadsEmpty) {
    java::setActivity(nullptr);
    // Only the fixed prefix is left when there is no activity to ask for the version.
    EXPECT_EQ(getAppVersion(), "v.");
    EXPECT_FALSE(getNetworkState());
    EXPECT_EQ(getAdParentSize(), 0);
    EXPECT_EQ(getSoftButtonsBarHeightPer(), 0);
}

TEST_F(PlatformCallsTest, AFunnelEventGoesOutOnce) {
    activity.answers["getAppVersion"] = std::string("2.1");
    sendTrackAnalyticsEvent(FunnelEvent::LoginButtonClick, "google");
    // The second event of the same kind is dropped, although its label differs.
    sendTrackAnalyticsEvent(FunnelEvent::LoginButtonClick, "guest");
    sendTrackAnalyticsEvent(FunnelEvent::PrologueStart);
    // An event sent without a label goes out as "test".
    EXPECT_EQ(activity.take("sendTrackEvent"), (Calls{"02_LoginButtonClick|Analytics2|v.2.1|google|1",
                                                      "03_PrologueStart|Analytics2|v.2.1|test|1"}));
}

TEST_F(PlatformCallsTest, RemindersFollowTheLongestCookAndTheCooldowns) {
    game->serverTime = 1'000'000;
    // targetSec holds milliseconds despite its name. The longest cook ends 3,000,000 ms from now,
    // so its reminder comes after 3000 + 60 = 3060 seconds. The starter dish ends later still but
    // does not count.
    game->chefs = {{.makeFoodId = 10010002, .targetSec = 1'010'500},
                   {.makeFoodId = 10010003, .targetSec = 4'000'000},
                   {.makeFoodId = ObjectId::StarterDish, .targetSec = 9'000'000}};
    // This cooldown is already over and gets no reminder. The next one has 100,000 ms left, which
    // gives 100 + 60 = 160 seconds.
    game->setTimerDueTime(TimerId::DarkCooldown, 999'000);
    game->setTimerDueTime(TimerId::SantaCooldown, 1'100'000);
    java::natives().nativeExit();
    // The last three do not depend on the game's state: they come after one, three and five days.
    EXPECT_THAT(activity.take("addLocalPush"),
                ElementsAre(EndsWith("|3060|1"), HasSubstr("Jingle Peak is open again!|160|7"),
                            EndsWith("|86400|3"), EndsWith("|259200|4"), EndsWith("|432000|5")));

    Settings::getInstance()->setInt(SettingKey::Notifications, 0);
    makeLocalPush();
    EXPECT_EQ(activity.take("addLocalPush"), Calls{});
}

TEST_F(PlatformCallsTest, OnlyFloorsAboveTheFirstAreRanked) {
    game->setDungeonStage(2, 2);
    game->setDungeonStage(5, 900'000);
    game->setDungeonStage(6, 30);
    sendStageRank();
    // Stage 2 of dungeon 2 is reported under 1, and dungeon 5 under 4 with 900,000 capped at
    // 655,356. Nothing goes out for dungeon 6.
    EXPECT_EQ(activity.take("reportScore"), (Calls{"1|2", "4|655356"}));
}

TEST_F(PlatformCallsTest, TheRemoteSettingChoosesTheOrderOfAdNetworks) {
    // Both networks are ready, so the one that is shown is simply the one asked first.
    activity.answers["canShowUnityVideoAds"] = activity.answers["canShowAppLovinVideoAds"] = true;
    game->videoAdsType = 4;
    showVideoAds(VideoSlot::Dungeon);
    game->videoAdsType = 7;
    showVideoAds(VideoSlot::Balloon);
    EXPECT_EQ(activity.take("sendTrackEvent"),
              (Calls{"ShowAds|Ads2|Dungeon|unity|1", "ShowAds|Ads2|Balloon|applovin|1"}));
    EXPECT_EQ(activity.take("showUnityVideoAds").size(), 1u);
    EXPECT_EQ(activity.take("showAppLovinVideo").size(), 1u);
}

TEST_F(PlatformCallsTest, TheAdNetworksOrderIsRolledFromTheRemainderOfOneDraw) {
    // Only this network, number 0 in the log, can show a video. The others are asked and passed
    // over, which makes the whole order visible.
    activity.answers["canShowAdmobVideoAds"] = true;
    struct Case {
        int draw, videoAdsType;
        const char* asked; ///< The networks tried, in order.
    };
    constexpr int kHalf = 1 << 30; // 1073741824: a remainder of 24, though half of all draws
    // The draw is taken modulo 100 and compared with 50. With type 1, 49 gives "20" and 50 gives
    // "210". kHalf + 25 leaves 49 and so gives "20" again; scaling the draw over its range would
    // put it in the upper half. With type 3, 150 leaves 50 and gives "120".
    for (const Case& c : {Case{49, 1, "20"}, Case{50, 1, "210"}, Case{kHalf + 25, 1, "20"},
                          Case{150, 3, "120"}, Case{kHalf, 3, "210"}}) {
        game->videoAdsType = c.videoAdsType;
        const ScriptedDraws draws{c.draw};
        // The order can be seen only in the log, so logging is switched on while stderr is
        // captured.
        setLogQuiet(false);
        testing::internal::CaptureStderr();
        showVideoAds(VideoSlot::ShopGem);
        std::string log = testing::internal::GetCapturedStderr();
        setLogQuiet(true);
        std::string asked;
        // "canshow : " is ten characters long, so the network's digit stands at at + 10, and the
        // same step moves the search past the match.
        for (size_t at = 0; (at = log.find("canshow : ", at)) != std::string::npos; at += 10)
            asked += log[at + 10];
        EXPECT_EQ(asked, c.asked) << c.draw << " " << c.videoAdsType;
        // The one scripted draw must have been used.
        EXPECT_EQ(draws.left(), 0);
    }

    activity.answers["canShowUnityVideoAds"] = activity.answers["canShowAppLovinVideoAds"] = true;
    // Throws away the calls left by the loop above, which would spoil the count below.
    activity.take("showAdmobVideoAds");
    // Here the remainder is split at 33 and 66: 32 picks the first network, 33 and 165 (which
    // leaves 65) the second, and 66 the third.
    for (const auto& [draw, shown] : {std::pair{32, "showAdmobVideoAds"},
                                      {33, "showUnityVideoAds"},
                                      {165, "showUnityVideoAds"},
                                      {66, "showAppLovinVideo"}}) {
        const ScriptedDraws draws{draw};
        showCheatVideoRandom();
        EXPECT_EQ(activity.take(shown).size(), 1u) << draw;
    }
}

TEST_F(PlatformCallsTest, AVideosResultReachesOnlyAScreenThatIsStillThere) {
    auto* listener = add<Listener>();
    activity.answers["getCountryCode"] = std::string("DE");
    // No network is ready, so the request is refused at once, and a second event reports the
    // country.
    EXPECT_FALSE(requestVideoAds(VideoSlot::CropRain, listener));
    EXPECT_EQ(activity.take("sendTrackEvent"),
              (Calls{"ShowAds|Ads2|CropRain|Empty|1", "Empty2|Ads2|CropRain|DE|1"}));

    activity.answers["canShowFacebookVideoAds"] = true;
    EXPECT_TRUE(requestVideoAds(VideoSlot::AddHero, listener));
    EXPECT_EQ(activity.take("showFacebookVideoAds"), Calls{"3"});
    java::natives().nativeCallbackVideoAds(0);
    // A result of 2 counts as rewarded just as 1 would, while 0 does not.
    java::natives().nativeCallbackVideoAds(2);
    EXPECT_THAT(listener->videos, ElementsAre(false, true));

    listener->removeFromParent();
    // The removed node is released by the end of the step, after which the delegate must read as
    // null and not dangle.
    hands::step();
    EXPECT_EQ(m_videoAdsDelegate.get(), nullptr);
}

TEST_F(PlatformCallsTest, APurchaseIsGrantedConsumedAndReported) {
    auto* listener = add<Listener>();
    NetworkModule::getInstance()->delegate = listener;
    // Returns only the change in gems, so the purchases below do not depend on what earlier ones
    // left.
    const auto gemsFrom = [](const std::string& storeId) {
        const int64_t before = money(MoneyType::Gem);
        java::natives().nativeBillingReponse(storeId, "", "");
        return money(MoneyType::Gem) - before;
    };

    // Only the beginning of a real product id. It must match no product, or the wrong one would be
    // granted.
    EXPECT_EQ(gemsFrom("com.pelmor.stovewise.gem0"), 0);
    EXPECT_EQ(gemsFrom("com.pelmor.stovewise.beginnerpack"), 1500);
    EXPECT_FALSE(game->getBannerRemoveFlag());
    EXPECT_EQ(gemsFrom("com.pelmor.stovewise.summervil"), 0);
    EXPECT_TRUE(game->checkSameHero(10050102));

    // Stands for a visible banner, which the premium pack has to remove along with its space.
    game->bannerHeight = 70;
    EXPECT_EQ(gemsFrom("com.pelmor.stovewise.premiumpack"), 3000);
    EXPECT_TRUE(game->getBuyPackageFlag(PackageIndex::Premium));
    EXPECT_EQ(game->getHeroCouponCnt(HeroCoupon::FiveStar), 2);
    EXPECT_EQ(UserInventory::getInstance()->getItemCnt(10220004), 3);
    EXPECT_TRUE(game->getBannerRemoveFlag());
    EXPECT_EQ(game->bannerHeight, 0);

    // Four calls for four purchases: even the unknown id is consumed and reported, so it does not
    // stay pending in the store.
    EXPECT_EQ(activity.take("consumeInapp").size(), 4u);
    EXPECT_EQ(listener->answers, std::vector(4, Listener::Answer{1, 0, 0, 0}));
}

TEST_F(PlatformCallsTest, TheStoreOpensOnlyAfterASoundServerCheck) {
    auto* listener = add<Listener>();
    NetworkModule* network = NetworkModule::getInstance();
    network->delegate = listener;
    network->requestType = networkRequestType::PurchaseCheck;
    game->pendingInappIndex = 5;

    // A good body under a bad status, text that is no JSON, a missing url, a url that is no
    // string, and the url of another request.
    const std::pair<int, const char*> failures[] = {{500, R"({"url":"/time"})"},
                                                    {200, "<html>"},
                                                    {200, "{}"},
                                                    {200, R"({"url":3})"},
                                                    {200, R"({"url":"/x"})"}};
    for (const auto& [status, body] : failures)
        network->onHttpRequestCompletedSeverTime({status, body, ""});
    EXPECT_EQ(listener->answers, std::vector(std::size(failures), Listener::Answer{2, -1, 0, 0}));
    EXPECT_TRUE(hands::findLabel(tr(Text::NoNetwork)));

    network->onHttpRequestCompletedSeverTime({200, R"({"url":"/time"})", ""});
    // take() returns the calls since the start of the test, so a single entry also shows that none
    // of the failures opened the store.
    EXPECT_EQ(activity.take("buyInapp"), Calls{"5"});
}

/// What the game server receives.
struct RecordingServer {
    RecordingServer() {
        server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            seen.push_back(request.path + " " + request.get_header_value("Content-Type") + "|" +
                           request.body);
            response.set_content("{}", "application/json");
        });
        // Binding comes before the thread starts, so the port is known once the constructor
        // returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~RecordingServer() {
        // stop() lets the listening call return; without it join() would wait forever, and an
        // unjoined thread would end the process.
        server.stop();
        thread.join();
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    // Filled outside the test's thread, so it is read only after HttpClient::waitForAll().
    std::vector<std::string> seen; ///< path, content type and body
};

TEST_F(PlatformCallsTest, RequestsGoOutAsTheServerReadsThemWithNoContentType) {
    RecordingServer server;
    const std::string before = Config::get().getString("server_url");
    Config::get().set("server_url", "http://127.0.0.1:" + std::to_string(server.port));
    NetworkModule* network = NetworkModule::getInstance();
    network->sendServerCheck(networkRequestType::PurchaseCheck);
    // Waiting after each request fixes the order in which they are recorded.
    HttpClient::waitForAll();
    network->sendCoupon("ann", "SOUP \"1\"");
    HttpClient::waitForAll();
    Config::get().set("server_url", before);
    // Nothing between the space and the bar means no content type. The coupon's JSON follows data=
    // as it is, without form encoding.
    EXPECT_EQ(server.seen, (std::vector<std::string>{
                               "/time |", R"(/couponuse |data={"os":2,"account":"ann","no":"SOUP \"1\""})"}));
}

TEST_F(PlatformCallsTest, CouponReplies) {
    struct Case {
        int status;
        const char* body;
        std::vector<Listener::Answer> answers;
    };
    // A reply with the right url is passed on, with a missing state or an unreadable value read as
    // 0. A negative state drops the reward type. A bad status or a reply that is no object gives
    // -1, and an object without a usable url gives no answer at all.
    const Case cases[] = {
        {200, R"({"url":"/couponuse","state":0,"type":1002,"value":50})", {{0, 0, 1002, 50}}},
        {200, R"({"url":"/couponuse","state":-2,"type":1002})", {{0, -2, 0, 0}}},
        {200, R"({"url":"/couponuse","value":"many"})", {{0, 0, 0, 0}}},
        {404, "", {{0, -1, 0, 0}}},
        {200, "[1]", {{0, -1, 0, 0}}},
        {200, R"({"state":0})", {}},
        {200, R"({"url":null})", {}},
    };
    NetworkModule* network = NetworkModule::getInstance();
    network->requestType = networkRequestType::Coupon;
    for (const Case& c : cases) {
        // A fresh listener for each case keeps earlier answers out of the comparison.
        auto* listener = add<Listener>();
        network->delegate = listener;
        network->onHttpRequestCompleted({c.status, c.body, ""});
        EXPECT_EQ(listener->answers, c.answers) << c.body;
    }
}

} // namespace
