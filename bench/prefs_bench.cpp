#include "engine/prefs/Prefs.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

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

// The flushes above mostly find too little in the log to copy; this times one that copies it.
void BM_PrefsFlushCheckpointing(benchmark::State& state) {
    BenchStore store;
    int coins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 100; ++i) store.prefs().setInt("coins", ++coins);
        state.ResumeTiming();
        store.prefs().flush();
    }
}
BENCHMARK(BM_PrefsFlushCheckpointing);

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
