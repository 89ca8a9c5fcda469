/*
 * Makes one very busy player, then measures the game on copies of that player, each time in a
 * child process. The first call to run has a driver script play the game and a second child add
 * heroes and a menu; later calls reuse the result. Child processes keep the game's singletons and
 * virtual clock out of the benchmark's own process, so the figures come back through a file. A
 * measurement has to go on calling keepBusy, or the chefs run out of work.
 */
#include "bench/BusiestGame.h"

#include "expedition/Dungeons.h"
#include "kitchen/Chef.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Files.h"
#include "platform/engine/Random.h"
#include "restaurant/GameLayer.h"
#include "restaurant/GameScene.h"
#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "support/Hands.h"
#include "support/TempDirectory.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace {

constexpr size_t kHeroes = 500;
constexpr int kMenu[] = {10010002, 10010004, 10010005, 10010008};
constexpr int kBatchSize = 50;
constexpr int kStock = 200;
constexpr double kPatience = 30;

/// Runs `work` in a child process; false if that fails in any way.
bool succeedsApart(const std::function<void()>& work) {
    // Unwritten output would otherwise be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (const std::runtime_error& error) {
            logError("%s", error.what());
            _exit(EXIT_FAILURE);
        }
        // _exit skips the exit handlers and static destructors inherited from the parent, which
        // would otherwise run here as well. It flushes no streams either, so `work` has to close
        // its own files.
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    // A failed fork gives -1, and a signal or a non-zero exit leaves a status other than 0.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

template <class T>
std::vector<T*> nodesOf(Node& root) {
    std::vector<T*> found;
    root.walk([&](Node& node) {
        // Compares the exact type, so classes derived from T are left out. Nodes are gathered
        // first and acted on after the walk, when the tree may change.
        if (typeid(node) == typeid(T)) found.push_back(static_cast<T*>(&node));
    });
    return found;
}

/// Launches the game on the clock that the driver left, and goes into the restaurant.
std::unique_ptr<Session> enterRestaurant(const std::string& userDirectory, int64_t laterMs) {
    setenv("TZ", "UTC", 1);
    tzset();
    setLogQuiet(true);
    setRunSeed(1);
    Clock::setVirtual(std::atoll(files::read(userDirectory + "/driver-clock").value_or("").c_str()) +
                      laterMs);
    std::string error;
    auto session = Session::open({.userDirectory = userDirectory, .language = "en"}, error);
    if (!session || !session->application().applicationDidFinishLaunching()) throw std::runtime_error(error);
    const auto tapThroughTitle = [] {
        if (hands::sceneName() == "TitleScene") hands::tap(winSize().center());
        return GameScene::running() != nullptr;
    };
    if (!hands::waitUntil(tapThroughTitle, kPatience)) throw std::runtime_error("the game does not start");
    hands::wait(2);
    hands::back(); // The advert.
    return session;
}

void playScript(const std::string& userDirectory) {
    // Replaces this process, so the driver's exit status becomes the child's, and the line after
    // this is reached only if the driver could not be started.
    execl(DISHCART_DRIVER, DISHCART_DRIVER, DISHCART_BUSIEST_SCRIPT, "--user-dir", userDirectory.c_str(),
          nullptr);
    throw std::runtime_error("cannot run " DISHCART_DRIVER);
}

void addHeroesAndMenu(const std::string& userDirectory) {
    const auto session = enterRestaurant(userDirectory, 0);
    GameData* data = GameData::getInstance();
    while (data->heroes.size() < kHeroes)
        data->addHero(RecruitKind::Premium);
    data->todayMenu.assign(std::begin(kMenu), std::end(kMenu));
    UserDatabase::getInstance()->saveData(RecordKind::TodayMenu);
    hands::wait(2);
}

/// The busiest player's user directory, which is made once.
const std::string& preparedDirectory() {
    static const TempDirectory directory;
    // The heroes are added only if the script succeeded. As a static this is tried once, and a
    // failure is not retried.
    static const bool prepared = succeedsApart([] { playScript(directory.path()); }) &&
                                 succeedsApart([] { addHeroesAndMenu(directory.path()); });
    if (!prepared) logError("the busiest player could not be made");
    return directory.path();
}

} // namespace

void BusiestGame::run(benchmark::State& state, const std::function<Figures(BusiestGame&)>& measure) {
    const TempDirectory directory;
    // A fresh copy, so that play in one benchmark does not change the player the next one starts
    // from.
    std::filesystem::copy(preparedDirectory(), directory.path(), std::filesystem::copy_options::recursive);
    const std::string report = directory.file("figures");
    for (auto _ : state) {
        const bool measured = succeedsApart([&] {
            BusiestGame game(directory.path());
            std::ofstream out(report);
            for (const auto& [name, value] : measure(game))
                out << name << ' ' << value << '\n';
        });
        if (!measured) state.SkipWithError("the game could not be measured");
    }
    // Names and values are split at white space, so a figure's name must contain none: "heroes
    // 500" sets the counter heroes to 500.
    std::ifstream in(report);
    for (std::string name; in >> name;)
        in >> state.counters[name].value;
}

BusiestGame::BusiestGame(const std::string& userDirectory)
    : m_session(enterRestaurant(userDirectory, kMinuteMs)) {
    for (int second = 0; second < 20; ++second) { // The street fills up.
        keepBusy();
        hands::wait(1);
    }
}

GameScene& BusiestGame::scene() const {
    return *GameScene::running();
}

void BusiestGame::keepBusy() {
    GameData* data = GameData::getInstance();
    UserInventory* inventory = UserInventory::getInstance();
    // Chefs with nothing left to cook get a batch of 50. With four dishes, chef 5 takes index 5 %
    // 4 = 1, so the dishes are spread over the chefs.
    for (Chef* chef : nodesOf<Chef>(scene()))
        if (data->getChef(chef->getNumber())->makeFoodCnt <= 0)
            chef->makeFood(data->todayMenu[chef->getNumber() % data->todayMenu.size()], kBatchSize, 0);
    for (Dungeons* slot : nodesOf<Dungeons>(scene()))
        if (slot->getState() == ExpeditionSlotState::BagFull) slot->emptyBag();
    // Refills in whole lots: a stock of 199 becomes 399, and one of 200 is left alone.
    for (const int dish : data->todayMenu)
        if (inventory->getItemCnt(dish) < kStock) inventory->addItem(dish, kStock);
    if (!data->feverActive) {
        inventory->addItem(ObjectId::FeverTicket, 1);
        scene().restaurant->popupCallback(GameLayerPopupCode::UseFeverTicket, 0);
    }
}
