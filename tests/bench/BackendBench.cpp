/*
 * Times the test database at three jobs: single writes with listeners attached, the first delivery
 * of many records, and a sorted, limited query. pump delivers what is pending, so where it stands
 * decides what a measurement includes.
 */
#include "platform/backend/TestBackend.h"

#include <algorithm>
#include <benchmark/benchmark.h>

using namespace backend;

namespace {

// Field i holds seed + i: record(2, 7) is field0 = 7 and field1 = 8.
Variant record(int fields, int seed) {
    Variant::Map values;
    for (int i = 0; i < fields; ++i)
        values["field" + std::to_string(i)] = seed + i;
    return values;
}

Variant records(int count, int fields) {
    Variant::Map all;
    for (int seq = 1; seq <= count; ++seq)
        all[std::to_string(seq)] = record(fields, seq);
    return all;
}

// One Counter may listen in several places, and its total then covers them all.
struct Counter : ChildListener {
    void OnChildAdded(const DataSnapshot&, const char*) override { ++added; }
    void OnChildChanged(const DataSnapshot&, const char*) override {}
    int added = 0;
};

/// What one write of a record (argument: its fields) costs the engine thread. Budget: 20 µs at the median.
void DatabaseWrite(benchmark::State& state) {
    TestBackend device;
    const DatabaseReference root = device.root();
    // The timed write goes to kind0, so one of these listeners is concerned and six are
    // bystanders.
    std::array<Counter, 7> live;
    for (size_t i = 0; i < live.size(); ++i)
        root.Child("kind" + std::to_string(i) + "/me").AddChildListener(&live[i]);
    // Delivers whatever attaching the listeners caused before the timing starts.
    device.pump();

    const Variant value = record(static_cast<int>(state.range(0)), 1);
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        root.Child("kind0").Child("me").Child("7").SetValue(value);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        // Set by hand, so that the pump below stays out of the time.
        state.SetIterationTime(taken.count());
        micros.push_back(taken.count() * 1e6);
        if (micros.size() % 10 == 0) device.pump();
    }
    std::ranges::sort(micros);
    // Of 5000 sorted times this is the one at index 2500, the upper of the two middle ones.
    state.counters["median_us"] = micros[micros.size() / 2];
}
BENCHMARK(DatabaseWrite)->Arg(1)->Arg(16)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// 500 heroes and 2,000 totems, from attaching to the last event. Budget: 200 ms.
void DatabaseLoadLargePlayer(benchmark::State& state) {
    TestBackend device;
    device.set(1, "hero/me", records(500, 16));
    device.set(1, "totemList/me", records(2000, 7));
    for (auto _ : state) {
        Counter counter;
        device.root().Child("hero/me").AddChildListener(&counter);
        device.root().Child("totemList/me").AddChildListener(&counter);
        device.pump();
        if (counter.added != 2500) state.SkipWithError("records are missing");
    }
}
BENCHMARK(DatabaseLoadLargePlayer)->UseRealTime()->Iterations(10)->Unit(benchmark::kMillisecond);

/// The best 50 of 100,000 scores. Budget: 50 ms.
void DatabaseBestScores(benchmark::State& state) {
    TestBackend device;
    Variant::Map ranking;
    // 7919 shares no factor with 100,003, so the scores are all different and out of order: player
    // 12 gets 95,028 and player 13 gets 2,944. The largest product, 791,892,081, still fits a
    // 32-bit int.
    for (int i = 0; i < 100'000; ++i)
        ranking["player" + std::to_string(i)] =
            Variant::Map{{"nick", "Cook"}, {"dress", 1}, {"score", i * 7919 % 100'003}};
    device.set(2, "contest/rank", ranking);
    for (auto _ : state) {
        const auto best =
            device.root(2).Child("contest/rank").OrderByChild("score").LimitToLast(50).GetValue();
        device.pump();
        if (best.result()->children_count() != 50) state.SkipWithError("scores are missing");
    }
}
BENCHMARK(DatabaseBestScores)->UseRealTime()->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
