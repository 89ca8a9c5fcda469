/*
 * Stands in on a desktop for the phone's system and the online services: texts and prices for the
 * activity, a local store behind the backend, and a game server for purchases and coupons. The
 * constructor sets these up, and a frame hook then checks the contest period and drives the
 * backend. Work on the store travels as closures through backend.runOnStore, and trouble with the
 * store comes back through reportStoreProblem as a dialog.
 */
#include "shell/DesktopServices.h"

#include "framework/Formatting.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Config.h"
#include "platform/engine/Dialog.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/MessageBoxCaption.h"
#include "service/GameServer.h"
#include "service/Json.h"
#include "service/SharedRecords.h"
#include "shell/AndroidUtil.h"
#include "shell/Purchases.h"
#include "state/TextData.h"
#include "text/common.h"
#include "text/host.h"
#include "text/shop.h"

namespace {

using activity::Phrase;

// An address already configured here keeps the constructor from starting a server. Otherwise the
// entry holds the address of the game's own server while that runs.
constexpr const char* kServerUrlKey = "server_url";

std::filesystem::path storeFile() {
    return Config::get().getString("store");
}

// There is no default case, so a compiler that warns about unhandled enumerators points out a new
// Phrase. Ok shares the final return.
int textOf(Phrase phrase) {
    switch (phrase) {
    case Phrase::Ok: break;
    case Phrase::Cancel: return Text::HostCancel;
    case Phrase::SignInTitle: return Text::HostSignInTitle;
    case Phrase::SignInMessage: return Text::HostSignInMessage;
    case Phrase::SignIn: return Text::HostSignIn;
    case Phrase::PurchaseMessage: return Text::HostPurchaseMessage;
    case Phrase::Buy: return Text::Buy;
    case Phrase::VideoTitle: return Text::HostVideoTitle;
    case Phrase::VideoMessage: return Text::HostVideoMessage;
    case Phrase::Skip: return Text::HostSkip;
    case Phrase::Finish: return Text::HostFinish;
    case Phrase::AdTitle: return Text::HostAdTitle;
    case Phrase::AdMessage: return Text::HostAdMessage;
    case Phrase::NoOffers: return Text::HostNoOffers;
    case Phrase::Achievements: return Text::HostAchievements;
    case Phrase::NoAchievements: return Text::HostNoAchievements;
    case Phrase::Leaderboards: return Text::HostLeaderboards;
    case Phrase::NoScores: return Text::HostNoScores;
    case Phrase::Board: return Text::HostBoard;
    case Phrase::AddressTitle: return Text::HostAddressTitle;
    case Phrase::AddressMessage: return Text::HostAddressMessage;
    case Phrase::StorePageTitle: return Text::HostStorePageTitle;
    case Phrase::StorePageMessage: return Text::HostStorePageMessage;
    case Phrase::Install: return Text::HostInstall;
    case Phrase::OtherGameMessage: return Text::HostOtherGameMessage;
    }
    return Text::Ok;
}

/// By InappProduct.
constexpr std::array<const char*, InappProduct::Count> kStorePrices{
    "$2.99", "$4.99", "$9.99", "$29.99", "$49.99", "$99.99", "$29.99", "$0.99",
    "$1.99", "$9.99", "$9.99", "$49.99", "$9.99",  "$1.99",  "$9.99",  "$9.99"};

std::string storeTitle(int product) {
    const InappGrant& goods = GameUtil::getInappGrant(product);
    // Tested first, so these four packs get their own titles whatever package or gems their grant
    // names.
    switch (product) {
    case InappProduct::DarkVillagePack: return tr(Text::DarkPackTitle);
    case InappProduct::SantaVillagePack: return tr(Text::SantaPackTitle);
    case InappProduct::CherryVillagePack: return tr(Text::CherryPackTitle);
    case InappProduct::SummerVillagePack: return tr(Text::SummerPackTitle);
    }
    // Package 0 is a real one; a negative number means that the goods are no package.
    if (goods.package >= 0) return GameUtil::getInappPackName(goods.package);
    return goods.gems ? tr(Text::ProductGems, GameUtil::long2comma(goods.gems)) : tr(Text::FeverPack);
}

/// What the store's console would hold.
std::vector<activity::Product> storeCatalogue() {
    // The product number is also the index into kStorePrices, so the price table must keep the
    // order of InappProduct. Titles are passed as functions: the text is looked up when a title is
    // asked for, not while the catalogue is built.
    std::vector<activity::Product> products;
    for (int product = 0; product < InappProduct::Count; ++product)
        products.push_back({GameUtil::getInappProductId(product), kStorePrices[product],
                            [product] { return storeTitle(product); }});
    return products;
}

std::array<std::string, backend::kTreeCount> databaseUrls() {
    const auto url = [](const char* key) { return Config::get().getString(key); };
    const std::array urls{url("database_url_1"), url("database_url_2"), url("database_url_3")};
    // All three are compared in pairs, and one clash gives up the whole set: with A, B, A the
    // default addresses replace B as well.
    if (urls[0] != urls[1] && urls[0] != urls[2] && urls[1] != urls[2]) return urls;
    logError("The three database_url settings must differ; using the defaults.");
    return backend::Backend::Options().urls;
}

} // namespace

// The goals and the contest are handed to the store before the first frame. The frame hook is
// added last, so beginFrame cannot run on a half-built object.
DesktopServices::DesktopServices()
    : activity({[](Phrase phrase) { return tr(textOf(phrase)); }, storeCatalogue()}),
      backend({.storeFile = storeFile(),
               .userDirectory = files::writablePath(),
               .urls = databaseUrls(),
               .clock = Clock::nowMs,
               .onProblem = [this](const backend::StoreError& error) { reportStoreProblem(error); }}) {
    setMessageBoxCaption([] { return std::string(tr(Text::Ok)); });
    seedEventGoals();
    keepContestRunning();
    if (Config::get().getString(kServerUrlKey).empty()) startGameServer();
    Director::getInstance()->addFrameHook(this);
}

// Takes back the global registrations before the members go, so the director keeps no pointer to a
// destroyed object. The server address is reset only if this object started a server; a configured
// one is left as it was.
DesktopServices::~DesktopServices() {
    Director::getInstance()->removeFrameHook(this);
    setMessageBoxCaption(nullptr);
    if (server) Config::get().set(kServerUrlKey, "");
}

void DesktopServices::beginFrame() {
    // Comes before the backend's turn, so a contest change that is due is already handed over when
    // the backend begins its frame.
    keepContestRunning();
    backend.beginFrame();
}

// Listens on the loopback address at a free port, so games running side by side do not compete for
// one. A failure is only logged, and the game goes on without purchases and coupons. The
// exception's text continues the sentence of the log line.
void DesktopServices::startGameServer() {
    try {
        server = std::make_unique<service::GameServer>(storeFile());
        Config::get().set(kServerUrlKey, server->url());
    } catch (const std::runtime_error& error) {
        logError("Purchases and coupons are unavailable: the game server %s", error.what());
    }
}

void DesktopServices::seedEventGoals() {
    const char* const name = "res/json/event_goals.json";
    const auto goals = service::parseJson(files::readAsset(name).value_or(""));
    if (!goals) return reportMissing("data", name);
    // The closure has its own copy of the goals and catches its own exception, so it does not
    // depend on this function still being on the stack.
    backend.runOnStore([goals](backend::Store& store) {
        try {
            service::seedEventGoals(store, *goals);
        } catch (const std::invalid_argument& error) {
            logError("The event goals are damaged: %s", error.what());
        }
    });
}

void DesktopServices::keepContestRunning() {
    // The contest counts local wall-clock time as if it were UTC. At 20:00 UTC with an offset of
    // 32,400 seconds, this gives 05:00 on the next day.
    const int64_t localNowMs = Clock::nowMs() + int64_t{1000} * Clock::utcOffsetSeconds();
    // The usual way out, as this runs on every frame and the period ends once a week. With the end
    // set to the maximum below, it also keeps later frames from sending the same request again.
    if (localNowMs < contestEndMs) return;
    contestEndMs = std::numeric_limits<int64_t>::max(); // Until the store has answered.
    backend.runOnStore([this, localNowMs](backend::Store& store) {
        // The returned end is the next moment at which the store has to be asked.
        contestEndMs = service::keepContestRunning(store, localNowMs);
    });
}

// The text is chosen in steps, and a later match replaces an earlier one. A closed store means
// that opening failed, an open one that writing did; the kinds Damaged and TooNew then give a more
// exact text. Damage found while opening shows its message and leaves the game running, while
// damage to an open store gets a text of its own and closes the game.
void DesktopServices::reportStoreProblem(const backend::StoreError& error) const {
    int text = backend.isOpen() ? Text::HostStoreUnwritable : Text::HostStoreUnopened;
    if (error.kind == backend::StoreError::Damaged) text = Text::HostStoreDamaged;
    if (error.kind == backend::StoreError::TooNew) text = Text::HostStoreTooNew;
    // Trying again cannot mend a file that went bad during play, and every screen that waits for the store
    // would wait for ever: the game closes, and the file keeps what was last saved whole.
    const bool closes = backend.isOpen() && error.kind == backend::StoreError::Damaged;
    if (closes) text = Text::HostStoreDamagedWhilePlaying;
    // The handler holds a copy of `closes` and nothing else, so it works however long the player
    // leaves the dialog open.
    showDialog({.title = tr(Text::HostStoreTrouble),
                .message = tr(text, storeFile().string()),
                .buttons = {tr(Text::Ok)},
                .onClose = [closes](int, const std::string&) {
                    if (closes) AndroidUtil::callVoidFunc("exitGame");
                }});
}
