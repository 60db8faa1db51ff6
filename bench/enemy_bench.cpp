#include "battle/combat/IHeroController.h"
#include "battle/scene/BattleTemplates.h"
#include "battle/world/LevelController.h"
#include "battle/world/WaveController.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/core/AbsEnemyController.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/data/GameDatabase.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// One frame of a wave of real enemies of mixed kinds chasing and attacking a hero that cannot
// be hurt: their state machines, actions, attack clocks, animation posing and hit boxes
// (headless, nothing drawn). The second argument 1 has the hero strike every enemy once a
// second as well: the hurt path (health bar, damage number, hit effect, the daily quest's damage
// count written to the store), deaths with their coins and stones, and a respawn from the
// pool for each enemy that falls, so the wave keeps its size.
namespace {

class BenchHero final : public IHeroController {
public:
    void InitFirst(int) override {}
    void Init() override {}
    int HpMinusTotal() const override { return 0; }
    int HpMax() const override { return 1000; }
    void TakeDamage(int, TYPE_TAKE_DAMAGE, engine::Object*, bool, float, bool) override {}
};

// Spiders, bats, the skeletons and the worm, in turn.
constexpr std::array kKinds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// The store the strikes' quest counts go to: a folder of the benchmark's own.
struct BenchStore {
    BenchStore() : folder(std::filesystem::temp_directory_path() / ("zh-enemy-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        engine::Paths::setDataDir(folder.string());
        engine::Prefs::resetInstance();
    }
    ~BenchStore() {
        engine::Prefs::resetInstance();
        engine::Paths::reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
};

struct Wave {
    explicit Wave(int enemies) {
        engine::Log::setStderrEnabled(false);
        engine::Random::seed(5);
        RegisterBattleTemplates();
        RegisterStoneTemplates();
        RegisterEnemyTemplates();
        engine::Object& h = engine::Object::create("Hero");
        h.setTag("Player");
        h.addComponent<BenchHero>();
        h.addComponent<engine::BoxCollider2D>(engine::Vec2{0.6f, 1.2f}, engine::Vec2{0.f, 0.6f});
        engine::Object::create("LevelController").addComponent<LevelController>();
        LevelController::Instance().borderL = -12.f;
        LevelController::Instance().borderR = 12.f;
        wave = &engine::Object::create("Wave").addComponent<WaveController>();
        wave->waveData.listEnemyData.resize(1000); // never cleared while measured
        for (int i = 0; i < enemies; ++i) Spawn(i);
        // Past their appearance and into the fight.
        for (int i = 0; i < 200; ++i) runtime.stepFrame(engine::Time::kFixedDeltaTime);
        size = enemies;
    }
    ~Wave() { engine::Application::resetForTests(); }

    // The i-th enemy of the mix, each carrying a stone to drop.
    void Spawn(int i) {
        const int id = kKinds[static_cast<std::size_t>(i) % kKinds.size()];
        const Enemy* config = GameDatabase::Instance().enemyConfigManager.FindEnemyConfig(id);
        const float side = i % 2 ? -1.f : 1.f;
        EnemyData data;
        data.id = id;
        data.level = 10;
        data.pos = {side * (2.f + static_cast<float>(i % 6)), id == 5 || id == 6 ? 2.f : 0.f, 0.f};
        engine::Object* made = config ? SimplePool::Spawn(config->enemyPrefab, data.pos, 0.f) : nullptr;
        if (!made) return;
        made->transform().setParent(&wave->transform());
        const auto& stones = GameDatabase::Instance().stoneManager.GetAllStone();
        std::vector<std::string> drop;
        if (!stones.empty()) drop.push_back(stones[static_cast<std::size_t>(i) % stones.size()].stoneIngame);
        if (auto* enemy = made->getComponent<AbsEnemyController>()) enemy->Init(data, *wave, std::move(drop));
    }

    // The hero's strike on every enemy standing: a third of its health each, so each falls at
    // its third strike, and a fresh one from the pool takes its place at once.
    void StrikeAll() {
        int fallen = 0;
        for (AbsEnemyController* e : engine::findObjectsOfType<AbsEnemyController>()) {
            if (!e->isInit || e->enemyParameter->HpCurrent <= 0) continue;
            const int hit = e->enemyParameter->HpMax() / 3 + 1 + e->enemyParameter->Defense();
            e->TakeDamage(hit, TYPE_TAKE_DAMAGE::NORMAL, nullptr, false, 0.5f, false);
            if (e->enemyParameter->HpCurrent <= 0) ++fallen;
        }
        for (int i = 0; i < fallen; ++i) Spawn(size + respawns++);
    }

    BenchStore store;
    engine::Runtime runtime;
    WaveController* wave = nullptr;
    int size = 0;
    int respawns = 0;
};

void BM_EnemyWaveFrame(benchmark::State& state) {
    Wave battle(static_cast<int>(state.range(0)));
    const bool strikes = state.range(1) != 0;
    constexpr int kFramesPerSecond = static_cast<int>(1.f / engine::Time::kFixedDeltaTime + 0.5f);
    int frame = 0;
    for (auto _ : state) {
        if (strikes && ++frame % kFramesPerSecond == 0) battle.StrikeAll();
        battle.runtime.stepFrame(engine::Time::kFixedDeltaTime);
    }
    state.counters["enemies"] = static_cast<double>(engine::findObjectsOfType<AbsEnemyController>().size());
    state.counters["respawns"] = static_cast<double>(battle.respawns);
}
BENCHMARK(BM_EnemyWaveFrame)
    ->ArgNames({"enemies", "strikes"})
    ->Args({12, 0})
    ->Args({30, 0})
    ->Args({12, 1})
    ->Args({30, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
