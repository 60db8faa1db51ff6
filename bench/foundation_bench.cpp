#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/core/helpers/Yielders.h"
#include "foundation/save/PlayerPrefManager.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// The game's store, moved to a temp folder for the run.
class BenchSave final {
public:
    BenchSave() : folder_(std::filesystem::temp_directory_path() / ("zh-save-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Paths::setDataDir(folder_.string());
        engine::Prefs::resetInstance();
    }
    ~BenchSave() {
        engine::Prefs::resetInstance();
        engine::Paths::reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    BenchSave(const BenchSave&) = delete;
    BenchSave& operator=(const BenchSave&) = delete;

private:
    std::filesystem::path folder_;
};

// Damage numbers, drops and effects cycle through the pool many times a second in a battle.
void BM_PoolSpawnDespawn(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Templates::add("Prefabs/Bench/Effect", [](engine::Object&) {});
    for (auto _ : state) {
        engine::Object* object = SimplePool::Spawn("Prefabs/Bench/Effect", engine::Vec3{1.f, 2.f, 0.f}, 0.f);
        SimplePool::Despawn(object);
        benchmark::DoNotOptimize(object);
    }
    engine::Templates::remove("Prefabs/Bench/Effect");
}
BENCHMARK(BM_PoolSpawnDespawn);

void BM_YieldersGet(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Yielders::Get(0.5f));
}
BENCHMARK(BM_YieldersGet);

// Screens read stone counts for every item they list: a key built from its pattern, then a
// cached read.
void BM_SaveReadStone(benchmark::State& state) {
    BenchSave save;
    PlayerPrefManager::SetStone(4, 12);
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefManager::GetNumberStone(4));
}
BENCHMARK(BM_SaveReadStone);

// Quest progress is written on every hit of a battle: add, store, flush, raise the badge.
void BM_SaveAddDailyQuest(benchmark::State& state) {
    BenchSave save;
    for (auto _ : state) PlayerPrefManager::SetAmountDailyQuest(TYPE_DAILY_QUEST::DEAL_DAMAGE, 1);
}
BENCHMARK(BM_SaveAddDailyQuest);

} // namespace
