// The whole game at its busiest. Only the counters mean anything; docs/performance.md explains them.

#include "bench/BusiestGame.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Display.h"
#include "platform/engine/Input.h"
#include "restaurant/GameLayer.h"
#include "restaurant/GameScene.h"
#include "restaurant/StreetLayout.h"
#include "state/GameData.h"
#include "support/Hands.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using Figures = BusiestGame::Figures;
using hands::kStepsPerSecond;

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

double residentMegabytes() {
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Keeps a frame from ending before its time, so that the display's workers read as much meanwhile as they
/// would in the game.
class RealTime {
public:
    RealTime()
        : m_end(std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / kStepsPerSecond)) {}
    ~RealTime() { std::this_thread::sleep_until(m_end); }

private:
    std::chrono::steady_clock::time_point m_end;
};

std::unique_ptr<Display> openDisplay() {
    std::string error;
    std::unique_ptr<Display> display = Display::openOffscreen(error);
    if (!display) throw std::runtime_error(error);
    // What the display reads ahead during the logo and the title.
    for (int frame = 0; frame < 3 * kStepsPerSecond; ++frame) {
        const RealTime pace;
        display->prepareFrame();
    }
    return display;
}

void BusiestUndrawn(benchmark::State& state) {
    BusiestGame::run(state, [](BusiestGame& game) -> Figures {
        constexpr int kSeconds = 300;
        const double engineStart = Clock::threadMs();
        const std::clock_t processStart = std::clock();
        for (int second = 0; second < kSeconds; ++second) {
            game.keepBusy();
            hands::wait(1);
        }
        const double processSeconds = static_cast<double>(std::clock() - processStart) / CLOCKS_PER_SEC;
        const GameData* data = GameData::getInstance();
        return {{"times_real_time", kSeconds / processSeconds},
                {"engine_thread_alone", kSeconds * 1000 / (Clock::threadMs() - engineStart)},
                {"heroes", data->heroes.size()},
                {"chefs", data->chefs.size()},
                {"expeditions", data->dungeons.size()}};
    });
}

/// A minute of frames: updated, batched, and with their pictures uploaded.
void BusiestFrame(benchmark::State& state, GameState screen) {
    BusiestGame::run(state, [screen](BusiestGame& game) -> Figures {
        game.scene().setGameState(screen);
        const auto display = openDisplay();
        std::vector<double> times, calls;
        for (int frame = 0; frame < 60 * kStepsPerSecond; ++frame) {
            if (frame % kStepsPerSecond == 0) game.keepBusy();
            const double start = Clock::threadMs();
            hands::step();
            calls.push_back(display->prepareFrame());
            times.push_back(Clock::threadMs() - start);
        }
        return {{"median_ms", percentile(times, 0.5)},
                {"p99_ms", percentile(times, 0.99)},
                {"worst_ms", percentile(times, 1)},
                {"median_calls", percentile(calls, 0.5)},
                {"most_calls", percentile(calls, 1)}};
    });
}

/// Eight game hours, with a frame batched every second and another screen every minute. No display is
/// opened, so none of the memory is the graphics driver's.
void BusiestMemory(benchmark::State& state) {
    BusiestGame::run(state, [](BusiestGame& game) {
        constexpr int kHours = 8, kWarmUpMinutes = 10;
        Renderer renderer;
        Figures figures;
        for (int minute = 0; minute < kWarmUpMinutes + kHours * 60; ++minute) {
            if (minute == kWarmUpMinutes) figures["start_mb"] = residentMegabytes();
            if (minute == kWarmUpMinutes + kHours * 30) figures["halfway_mb"] = residentMegabytes();
            game.scene().setGameState(static_cast<GameState>(minute % 3));
            for (int second = 0; second < 60; ++second) {
                game.keepBusy();
                hands::wait(1);
                Director::getInstance()->draw(renderer);
            }
        }
        figures["end_mb"] = residentMegabytes();
        figures["growth_percent"] = 100 * (figures["end_mb"] / figures["start_mb"] - 1);
        return figures;
    });
}

/// The way from the restaurant to a popup or panel: the labels or pictures to tap, of which the last is
/// timed.
struct Opening {
    const char* name;
    std::vector<std::string> taps;
};

const Opening kOpenings[] = {
    {"Options", {"button_topui_setting.png"}},
    {"Achievements", {"Goals"}},
    {"CollectionBook", {"Book"}},
    {"TownMap", {"Map"}},
    {"LargeOrders", {"Orders"}},
    {"TodaysMenu", {"Menu"}},
    {"Closet", {"Menu", "Closet"}},
    {"Offers", {"Offers"}},
    {"Items", {"Items"}},
    {"Heroes", {"Heroes"}},
    {"HeroSale", {"Heroes", "button_herosell.png"}},
    {"HeroPanel", {"Heroes", "lv."}},
    {"Shop", {"Shop"}},
    {"Village", {"Village"}},
    {"Tavern", {"Village", "Tavern"}},
    {"Recruiting", {"Village", "Tavern", "icon_contract01.png", "Recruit"}},
    {"Bounties", {"Village", "Bounties"}},
    {"Residents", {"Village", "Locals"}},
    {"Dungeon", {"Dungeon"}},
    {"WorldMap", {"Dungeon", "icon_dungeon_02.png"}},
    {"Party", {"Dungeon", "icon_dungeon_03.png"}},
    {"PartyPicker",
     {"Dungeon", "icon_dungeon_03.png", "icon_normal.png", "Take out of party", "icon_partyset_add.png"}},
};

Vec2 placeOf(const std::string& target) {
    const std::vector<Sprite*> pictures = hands::findPictures(target);
    const Node* node = pictures.empty() ? static_cast<Node*>(hands::findLabel(target)) : pictures.back();
    if (!node) throw std::runtime_error(target + " is not shown");
    return node->getWorldBox().center();
}

/// Lifts the finger, and gives the longest frame of the four seconds that follow and its most draw calls.
Figures tapAndWatch(Display& display, Vec2 place) {
    constexpr int kFinger = 0;
    hands::press(place);
    display.prepareFrame();
    double longest = 0, calls = 0, start = Clock::threadMs();
    Director::getInstance()->input().touchEnded(kFinger, place);
    for (int frame = 0; frame < 4 * kStepsPerSecond; ++frame) {
        const RealTime pace;
        hands::step();
        calls = std::max<double>(calls, display.prepareFrame());
        const double now = Clock::threadMs();
        longest = std::max(longest, now - std::exchange(start, now));
    }
    return {{"longest_frame_ms", longest}, {"most_calls", calls}};
}

void saveShot(Display& display, const std::string& name) {
    if (const char* folder = std::getenv("DISHCART_BENCH_SHOTS"))
        display.saveScreenshot(std::string(folder) + "/" + name + ".png");
}

/// For the first time since the launch: its own pictures and letters have yet to be read.
void BusiestOpening(benchmark::State& state, const Opening& opening) {
    BusiestGame::run(state, [&](BusiestGame&) {
        const auto display = openDisplay();
        Figures figures;
        for (const std::string& target : opening.taps)
            figures = tapAndWatch(*display, placeOf(target));
        saveShot(*display, opening.name);
        return figures;
    });
}

/// Frames as the game plays them, updated, batched and uploaded, until `done` holds after one: the time of
/// each. Unless `inRealTime`, the display's workers do less in each frame than they would in the game.
std::vector<double> playUntil(Display& display, const std::function<bool()>& done, double seconds,
                              bool inRealTime = true) {
    std::vector<double> times;
    while (times.size() < seconds * kStepsPerSecond) {
        const std::optional<RealTime> pace =
            inRealTime ? std::optional<RealTime>(std::in_place) : std::nullopt;
        const double start = Clock::threadMs();
        hands::step();
        display.prepareFrame();
        times.push_back(Clock::threadMs() - start);
        if (done()) return times;
    }
    throw std::runtime_error("what was awaited did not happen");
}

double longestOf(std::span<const double> times) {
    return *std::ranges::max_element(times);
}

std::vector<double> play(Display& display, double seconds) {
    auto left = static_cast<int>(seconds * kStepsPerSecond);
    return playUntil(
        display, [&] { return --left <= 0; }, seconds + 1);
}

bool isOpen(const std::string& className) {
    bool found = false;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        scene->walk([&](Node& node) { found |= hands::className(node) == className; });
    return found;
}

/// Taps a label or picture as soon as it is shown, and lets the screen settle.
void tapOn(Display& display, const std::string& target) {
    playUntil(
        display, [&] { return !hands::findPictures(target).empty() || hands::findLabel(target); }, 30);
    tapAndWatch(display, placeOf(target));
}

/// From the restaurant into the contest hall, past its help, with one hero picked.
void enterContestHall(Display& display) {
    tapOn(display, "Village");
    hands::drag({320, 300}, {320, 1000});
    play(display, 2);
    tapOn(display, "img_town_11.png");
    while (isOpen("DialogueLayer"))
        tapAndWatch(display, winSize().center());
    tapOn(display, "Enter");
    if (isOpen("ContestTutorialPopup")) {
        hands::back();
        play(display, 1);
    }
    tapOn(display, "lv.");
}

/// From the tap on Start to the frame that opens the match's result, whose own frames follow; the time of
/// that frame.
double playContest(Display& display) {
    enterContestHall(display);
    tapAndWatch(display, placeOf("Start"));
    constexpr bool kInRealTime = false; // a minute's wait
    return playUntil(
               display, [] { return isOpen("ContestResultPopup"); }, 90, kInRealTime)
        .back();
}

Figures longestFrame(std::span<const double> times) {
    return {{"longest_frame_ms", longestOf(times)}};
}

/// The way to an effect, and the longest of the frames that start it, from the first time since the launch.
struct Effect {
    const char* name;
    std::function<Figures(Display&, BusiestGame&)> watch;
};

const Effect kEffects[] = {
    {"ShopBox",
     [](Display& display, BusiestGame&) {
         tapOn(display, "Shop");
         tapOn(display, "Medals");
         tapOn(display, "Totem Box");
         return tapAndWatch(display, placeOf("Buy"));
     }},
    {"ContestStart",
     [](Display& display, BusiestGame&) {
         enterContestHall(display);
         return tapAndWatch(display, placeOf("Start"));
     }},
    {"ContestScene",
     [](Display& display, BusiestGame&) {
         enterContestHall(display);
         hands::tap(placeOf("Start"));
         // The frame in which the match is first drawn, and half a second after it.
         std::vector<double> times{playUntil(
                                       display, [] { return isOpen("ContestScene"); }, 5)
                                       .back()};
         std::ranges::copy(play(display, 0.5), std::back_inserter(times));
         return longestFrame(times);
     }},
    {"ContestResult",
     [](Display& display, BusiestGame&) {
         std::vector<double> times{playContest(display)};
         std::ranges::copy(play(display, 1), std::back_inserter(times));
         return longestFrame(times);
     }},
    {"ContestGrade",
     [](Display& display, BusiestGame&) {
         playContest(display);
         play(display, 1); // past the popup's own opening
         return longestFrame(play(display, 7));
     }},
    {"ContestBox",
     [](Display& display, BusiestGame&) {
         playContest(display);
         play(display, 8);
         return tapAndWatch(display, placeOf("Reward"));
     }},
    {"RecipeReveal",
     [](Display& display, BusiestGame& game) {
         play(display, 1);
         constexpr int kRecipe = 10010002;
         const double start = Clock::threadMs();
         game.scene().restaurant->reveal({kRecipe}, ScreenZ::Panel);
         const double granting = Clock::threadMs() - start;
         std::vector<double> times = play(display, 4);
         times.front() += granting;
         return longestFrame(times);
     }},
    {"DungeonScreen",
     [](Display& display, BusiestGame&) { return tapAndWatch(display, placeOf("Dungeon")); }},
};

/// An effect for the first time since the launch, reached as the player reaches it.
void BusiestEffect(benchmark::State& state, const Effect& effect) {
    BusiestGame::run(state, [&](BusiestGame& game) {
        const auto display = openDisplay();
        Figures figures = effect.watch(*display, game);
        figures["resident_mb"] = residentMegabytes(); // with the graphics driver's textures
        saveShot(*display, effect.name);
        return figures;
    });
}

void once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(BusiestUndrawn)->Apply(once);
BENCHMARK_CAPTURE(BusiestFrame, Restaurant, GameState::Restaurant)->Apply(once);
BENCHMARK_CAPTURE(BusiestFrame, Dungeon, GameState::Dungeon)->Apply(once);
BENCHMARK_CAPTURE(BusiestFrame, Village, GameState::Village)->Apply(once);
BENCHMARK(BusiestMemory)->Apply(once);

[[maybe_unused]] const bool kOpeningsRegistered = [] {
    for (const Opening& opening : kOpenings)
        once(benchmark::RegisterBenchmark((std::string("BusiestOpening/") + opening.name).c_str(),
                                          BusiestOpening, opening));
    for (const Effect& effect : kEffects)
        once(benchmark::RegisterBenchmark((std::string("BusiestEffect/") + effect.name).c_str(),
                                          BusiestEffect, effect));
    return true;
}();

} // namespace
