#include "engine/prefs/Prefs.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// A store in its own temp folder, filled like a game's with a few hundred keys so that the
// writes land in a tree of realistic depth.
class BenchStore final {
public:
    BenchStore()
        : folder_(std::filesystem::temp_directory_path() / ("zh-prefs-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        prefs_.emplace((folder_ / "prefs.sqlite").string());
        for (int i = 0; i < 300; ++i) prefs_->setString("quest." + std::to_string(i), "progress " + std::to_string(i));
        prefs_->flush();
    }
    ~BenchStore() {
        prefs_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    engine::Prefs& prefs() { return *prefs_; }

private:
    std::filesystem::path folder_;
    std::optional<engine::Prefs> prefs_;
};

void BM_PrefsSetFlush(benchmark::State& state) {
    BenchStore store;
    int coins = 0;
    for (auto _ : state) {
        store.prefs().setInt("coins", ++coins);
        store.prefs().flush();
    }
}
BENCHMARK(BM_PrefsSetFlush);

// The flushes above mostly find too little in the log to copy; this times a save point whose
// copy runs, waited for: the work the store's own thread does beside the game.
void BM_PrefsFlushCheckpointing(benchmark::State& state) {
    BenchStore store;
    int coins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 100; ++i) store.prefs().setInt("coins", ++coins);
        store.prefs().waitForWrites();
        state.ResumeTiming();
        store.prefs().flush();
        store.prefs().waitForWrites();
    }
}
BENCHMARK(BM_PrefsFlushCheckpointing);

// The frame-time view of a save point: each set-and-flush timed alone, and the slow tail
// reported, since one stalled call in a thousand drops a frame that a mean hides. The commits
// and log copies behind them run on the store's own thread. The argument is the pause between calls in
// microseconds: 0 is a burst of saves, 1000 a save every frame or so, as the game makes them.
void BM_PrefsSetFlushPercentiles(benchmark::State& state) {
    BenchStore store;
    const auto pause = std::chrono::microseconds(state.range(0));
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    int coins = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store.prefs().setInt("coins", ++coins);
        store.prefs().flush();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&micros](double q) { return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["p999_us"] = at(0.999);
    state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_PrefsSetFlushPercentiles)->Arg(0)->Arg(1000)->Arg(5000)->Iterations(3000)->UseRealTime();

void BM_PrefsSetString(benchmark::State& state) {
    BenchStore store;
    const std::string names[] = {"forest.stage.3", "caves.stage.12"};
    int i = 0;
    for (auto _ : state) store.prefs().setString("lastStage", names[++i % 2]);
}
BENCHMARK(BM_PrefsSetString);

void BM_PrefsGetInt(benchmark::State& state) {
    BenchStore store;
    store.prefs().setInt("coins", 250);
    const std::string key = "coins";
    for (auto _ : state) benchmark::DoNotOptimize(store.prefs().getInt(key));
}
BENCHMARK(BM_PrefsGetInt);

} // namespace
