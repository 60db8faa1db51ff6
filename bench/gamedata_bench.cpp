#include "engine/core/Log.h"
#include "foundation/data/CheckVerdicts.h"
#include "foundation/data/DataCheck.h"
#include "foundation/data/GameDatabase.h"

#include <benchmark/benchmark.h>

namespace {

// Reading the shipped database: every table file and the forty level files.
void BM_LoadRaw(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    for (auto _ : state) benchmark::DoNotOptimize(GameDatabase::LoadRaw(GameDatabase::PATH));
}
BENCHMARK(BM_LoadRaw)->Unit(benchmark::kMillisecond);

// What the game does once at start: read, check (after the first iteration, the verdict
// remembered for this version of the data) and repair.
void BM_Load(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    for (auto _ : state) benchmark::DoNotOptimize(GameDatabase::Load(GameDatabase::PATH));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// What a start pays to know the version of the data its remembered verdicts are for: every
// asset file read and hashed.
void BM_DataVersion(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(CheckVerdicts::DataVersion(GameDatabase::PATH));
}
BENCHMARK(BM_DataVersion)->Unit(benchmark::kMillisecond);

void BM_DataCheck(benchmark::State& state) {
    const auto db = GameDatabase::LoadRaw(GameDatabase::PATH);
    for (auto _ : state) benchmark::DoNotOptimize(DataCheck(*db));
}
BENCHMARK(BM_DataCheck)->Unit(benchmark::kMicrosecond);

// The queries that screens make on every refresh.
void BM_EquipmentById(benchmark::State& state) {
    const GameDatabase& db = GameDatabase::Instance();
    int id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.equipConfigManager.GetEquipmentByID(id % 24 + 1));
        ++id;
    }
}
BENCHMARK(BM_EquipmentById);

void BM_EquipmentOfASlotSorted(benchmark::State& state) {
    const GameDatabase& db = GameDatabase::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(db.equipConfigManager.GetEquipment(EQUIPMENT_TYPE::RING).data());
}
BENCHMARK(BM_EquipmentOfASlotSorted);

void BM_AllStonesByRarity(benchmark::State& state) {
    const GameDatabase& db = GameDatabase::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(db.stoneManager.GetAllStoneOrderByRarity());
}
BENCHMARK(BM_AllStonesByRarity);

void BM_LevelCoinTotal(benchmark::State& state) {
    const GameDatabase& db = GameDatabase::Instance();
    const LevelConfig& level = db.levelConfigManager.GetLevelConfig(40);
    for (auto _ : state) benchmark::DoNotOptimize(level.TotalCoin(db.enemyConfigManager));
}
BENCHMARK(BM_LevelCoinTotal);

void BM_DailyQuestDraw(benchmark::State& state) {
    const GameDatabase& db = GameDatabase::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(db.dailyRequestManager.GetDailyQuestCanRandom(30));
}
BENCHMARK(BM_DailyQuestDraw);

} // namespace
