/*
 * Runs the whole app against a temporary store and plays it as a user would, by waiting for labels
 * and tapping them. A Session owns the running app; the tests drive it through the screen and
 * through the native callbacks that Java would make, then check the popups, the in-memory state or
 * the database file. Director, Config and the game data are singletons that outlive a session, so
 * what a test changes in them must be put back.
 */
#include "platform/activity/JavaBridge.h"
#include "platform/backend/Database.h"
#include "platform/engine/Config.h"
#include "service/Coupons.h"
#include "shell/NetworkModule.h"
#include "shell/OptionPopup.h"
#include "shell/Purchases.h"
#include "shell/Session.h"
#include "state/GameData.h"
#include "state/SaveData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "support/EngineTest.h"
#include "support/StepRecorder.h"
#include "support/StoreDamage.h"

namespace {

/// The whole app on the desktop's services, at the title screen.
struct AppTest : EngineTest {
    void SetUp() override {
        launch();
        ASSERT_TRUE(shows("Play as a guest"));
    }
    // Kept apart from SetUp() so that a derived fixture can prepare the store file before the app
    // opens it.
    void launch() {
        LaunchOptions options;
        options.userDirectory = userDirectory.path();
        options.storeFile = userDirectory.file("store.db");
        options.language = "en";
        std::string error;
        session = Session::open(options, error);
        ASSERT_TRUE(session) << error;
        ASSERT_TRUE(session->application().applicationDidFinishLaunching());
    }
    // The session goes first, while the settings it was started with are still in place.
    void TearDown() override {
        session.reset();
        Config::get().set("store", "");
        Config::get().set("language", "");
    }

    // Polls until the label turns up or the time runs out, since popups and scenes take some
    // frames to appear.
    static bool shows(const std::string& text) {
        return hands::waitUntil([&] { return hands::findLabel(text); }, 5);
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    static void tapText(const std::string& text) {
        ASSERT_TRUE(shows(text)) << text;
        hands::tap(hands::findLabel(text));
    }
    static void signInAsGuest() {
        tapText("Play as a guest");
        ASSERT_TRUE(shows("Tap to start"));
    }

    std::unique_ptr<Session> session;
};

struct DamagedStore : AppTest {
    // Leaves out AppTest::SetUp(), because a damaged store leads to an error popup and not to the
    // title screen.
    void SetUp() override {
        files::writeAtomically(userDirectory.file("store.db"), "This is no store at all.");
        launch();
    }
};

TEST_F(DamagedStore, TheGameSaysSoAndCloses) {
    ASSERT_TRUE(shows("The save file is damaged"));
    tapText("OK");
    ASSERT_TRUE(shows("has to close"));
    tapText("OK");
    hands::wait(0.1);
    EXPECT_TRUE(Director::getInstance()->isEndRequested());
    // The damaged file must be left byte for byte as it was, not replaced with a new store.
    EXPECT_EQ(files::read(userDirectory.file("store.db")), "This is no store at all.");
}

TEST_F(AppTest, OnlyFramesTallerThanNineToFiveAreFittedByTheirWidth) {
    struct Case {
        Size frame, design;
    };
    Director* director = Director::getInstance();
    // 1080 x 2160 is 2:1, taller than 9:5, so the width is fixed at 640 and the height becomes
    // 1280. 720 x 1280 is fitted by its height: 1136 * 720 / 1280 = 639. 1000 x 1800 is exactly
    // 9:5 and still goes by the height, giving 631.
    for (const Case& c :
         {Case{{1080, 2160}, {640, 1280}}, Case{{720, 1280}, {639, 1136}}, Case{{1000, 1800}, {631, 1136}}}) {
        director->setFrameSize(c.frame);
        // Starting up again on the running session makes the app fit its design size to the new
        // frame.
        ASSERT_TRUE(session->application().applicationDidFinishLaunching());
        EXPECT_EQ(winSize(), c.design) << c.frame.width << " x " << c.frame.height;
    }
    // The Director is shared with later tests, so the usual frame and design size are restored.
    director->setFrameSize({640, 1136});
    director->setDesignResolution({640, 1136}, ResolutionPolicy::FixedHeight);
}

TEST_F(AppTest, AStoreDamagedDuringPlayClosesTheGameAndKeepsWhatWasSaved) {
    signInAsGuest();
    const std::filesystem::path file = userDirectory.file("store.db");
    const std::string gems = "1/money/" + UserDatabase::getInstance()->getUid() + "/gm";
    // Opens the file anew on each call, so the value comes from the disk and not from the game's
    // memory.
    const auto storedGems = [&] {
        return backend::Sqlite(file).scalar(("SELECT value FROM leaves WHERE path = '" + gems + "'").c_str());
    };
    const auto buyGems = [] {
        GameUtil::buyInapp(2);
        tapText("Confirm");
    };
    buyGems();
    // The first purchase must be on disk before the file is damaged. Until its row exists the
    // value is not numeric.
    ASSERT_TRUE(hands::waitUntil([&] { return storedGems().is_numeric(); }, 1));
    const backend::Variant saved = storedGems();
    spoilIndex(file);

    buyGems();
    ASSERT_TRUE(shows("nothing more can be saved"));
    tapText("OK");
    hands::wait(0.1);
    EXPECT_TRUE(Director::getInstance()->isEndRequested());
    // Closing the session before the last look makes sure that shutting down does not touch the
    // saved gems either.
    session.reset();
    EXPECT_EQ(storedGems(), saved);
}

TEST_F(AppTest, ASignInCanFollowAFailedOne) {
    // An empty token makes the login fail, which must leave the title screen ready for another
    // try.
    java::natives().nativeGoogleLoginSuccess("");
    ASSERT_TRUE(shows("ERROR"));
    tapText("OK");
    signInAsGuest();
}

TEST_F(AppTest, AFacebookTokenLinksAGuestAndSaysHowThatWent) {
    const std::string linked = "Your progress is now kept with your Facebook account.";
    signInAsGuest();
    java::natives().nativeFacebookLoginSuccess("chef");
    tapText(linked);
    tapText("OK");

    // The same token again must bring only the refusal: neither the earlier success message nor
    // the waiting notice may remain.
    java::natives().nativeFacebookLoginSuccess("chef");
    ASSERT_TRUE(shows("already linked"));
    EXPECT_FALSE(hands::findLabel(linked));
    EXPECT_FALSE(hands::findLabel("Connecting..."));
}

TEST_F(AppTest, TheOptionsTellOfTheLastLinkUntilTheNextOneIsAskedFor) {
    const std::string inUse = "That account already belongs to another truck";
    const auto openOptions = [] {
        ui::open<OptionPopup>(Director::getInstance()->getRunningScene(), nullptr, 10);
    };
    signInAsGuest();
    // The guest logs out right after this link, so its outcome belongs to a player who is gone and
    // must not greet the next one.
    java::natives().nativeGoogleLinkSuccess("cook");
    GameData::getInstance()->logOutReplaceTitle();
    signInAsGuest();
    hands::wait(2); // into the prologue
    openOptions();
    hands::wait(0.5);
    EXPECT_FALSE(hands::findLabel(inUse)) << "another player's link";

    // The first guest holds this account by now, so the second one is refused.
    java::natives().nativeGoogleLinkSuccess("cook");
    tapText(inUse);
    tapText("OK");
    hands::back();
    // The outcome outlives its popup: opening the options again shows it a second time.
    openOptions();
    tapText(inUse);
    tapText("OK");

    // Asking for a new link drops the old outcome, even though the request is then cancelled and
    // gets no answer.
    hands::tap(hands::findPictures("button_option_07_on.png").at(0));
    tapText("Cancel");
    hands::wait(0.5);
    EXPECT_FALSE(hands::findLabel(inUse)) << "a new request waits for its own answer";
}

TEST_F(AppTest, PurchasesGoThroughServerAndStoreIntoTheLog) {
    signInAsGuest();
    for (int product : {2, 0}) {
        GameUtil::buyInapp(product);
        tapText("Confirm");
        hands::wait(0.2);
    }
    // The guest starts with 10 gems; the rest comes from the two purchases.
    EXPECT_EQ(UserInventory::getInstance()->getUserMoney(MoneyType::Gem), 10 + 1200 + 300);

    // Reads the log back from the database, where entries are numbered from 0 and bCnt holds their
    // number.
    const auto read = UserDatabase::getInstance()->inappRef().GetValue();
    ASSERT_TRUE(hands::waitUntil([&] { return read.result(); }, 1));
    const backend::Variant& log = read.result()->value();
    EXPECT_EQ(log["bCnt"].int_value(), 2);
    EXPECT_EQ(log["0"]["pId"].string_value(), "com.pelmor.stovewise.gem03");
    EXPECT_EQ(log["1"]["os"].string_value(), "and");
}

TEST_F(AppTest, APackageSavesItsContractsBeforeOrAfterItsMoneyAsItsTableSays) {
    signInAsGuest();
    // Grants a product through the billing callback and returns the records written for it, in
    // order, up to the end of the next step.
    const auto recordsSavedFor = [](int product) {
        StepRecorder rec;
        java::natives().nativeBillingReponse(GameUtil::getInappProductId(product), "", "");
        hands::step();
        Lines records;
        // The search starts at 4, behind "set ", so "set money/uid/gm 1510" is cut to "set
        // money/uid/gm".
        for (const std::string& line : rec.lines(StepRecorder::Write))
            records.push_back(line.substr(0, line.find(' ', 4))); // the record, without its value
        return records;
    };
    // Here the gems are saved before the coupon count; the premium pack below saves its coupon
    // counts first. The order is part of what is tested, so sorting the lines would defeat it.
    EXPECT_EQ(recordsSavedFor(InappProduct::FiveHeroPack),
              (Lines{"set user/uid/pack", "set money/uid/gm", "set money/uid/md",
                     "set user/uid/heroCouponCnt", "set user/uid/bannerFlag"}));
    EXPECT_EQ(recordsSavedFor(InappProduct::PremiumPack),
              (Lines{"set user/uid/pack", "set user/uid/heroCouponCnt", "set user/uid/heroCouponCnt",
                     "set user/uid/heroCouponCnt", "set money/uid/gm", "set etcitem/uid/etcitem/10220004",
                     "set user/uid/bannerFlag"}));
}

TEST_F(AppTest, TheFiveHeroPackHoldsItsCouponBeforeItsGemsAreSaved) {
    signInAsGuest();
    // Notes the coupon count in memory at the moment the gems are written, which a look after the
    // purchase could not tell.
    struct CouponsAtGemSave : backend::WriteObserver {
        void written(Kind, const std::string& path, const backend::Variant&) override {
            if (path.ends_with("/gm"))
                seen.push_back(GameData::getInstance()->getHeroCouponCnt(HeroCoupon::FiveStar));
        }
        std::vector<int> seen;
    } observer;
    GameData::getInstance()->addHeroCoupon(HeroCoupon::FiveStar, 2);
    backend::setWriteObserver(&observer);
    java::natives().nativeBillingReponse(GameUtil::getInappProductId(InappProduct::FiveHeroPack), "", "");
    // The observer is a local object, so it must be unhooked before it goes out of scope.
    backend::setWriteObserver(nullptr);
    // Two coupons from before plus the pack's one. The count is already 3 in memory although its
    // own record is written after the gems.
    EXPECT_EQ(observer.seen, std::vector{3});
}

TEST_F(AppTest, TheServerTakesACouponOnce) {
    struct Listener : NetworkDelegate {
        void networkCallback(int, int state, int, int value) override { answers.emplace_back(state, value); }
        std::vector<std::pair<int, int>> answers;
    } listener;
    // Quotes, an ampersand, a percent sign and a space would each be spoiled by a wrong JSON or
    // form encoding on the way.
    const std::string code = "\"A&B\" 100%";
    backend::Store store(userDirectory.file("store.db"));
    // The app is already running on this file, so the coupon is added through a second Store
    // inside a write transaction.
    store.transact(backend::Store::Access::Write, [&] {
        service::addCoupon(store, code, {RewardType::Gem, 50});
    });

    signInAsGuest();
    NetworkModule* network = NetworkModule::getInstance();
    network->delegate = &listener;
    for (int attempt = 0; attempt < 2; ++attempt) {
        network->sendCoupon(UserDatabase::getInstance()->getUid(), code);
        hands::wait(0.2);
    }
    // The listener lives on this stack frame, so the network module must let go of it.
    network->delegate = nullptr;
    // The first attempt is paid; the second is refused with -3 and carries no value.
    EXPECT_EQ(listener.answers, (std::vector<std::pair<int, int>>{{0, 50}, {-3, 0}}));
    EXPECT_FALSE(hands::findLabel("Connecting..."));
}

TEST_F(AppTest, ExperienceGainedJustBeforeLeavingTheForegroundIsOnDisk) {
    SaveData* backup = SaveData::getInstance();
    backup->addExp(30); // Within seconds of the last write, so only memory has it.
    session->application().applicationDidEnterBackground();
    // Replaces the values in memory with those on disk; without it the check would pass even if
    // nothing had been written.
    backup->loadGameData();
    EXPECT_EQ(backup->getExp(), 30);
}

} // namespace
