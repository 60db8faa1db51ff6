#include "battle/combat/IHeroController.h"
#include "battle/world/LevelController.h"
#include "battle/world/WaveController.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/core/AbsEnemyController.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/data/GameDatabase.h"

#include <benchmark/benchmark.h>

#include <array>

// One frame of a wave of real enemies of mixed kinds chasing and attacking a hero that cannot
// be hurt: their state machines, actions, attack clocks, animation posing and hit boxes
// (headless, nothing drawn).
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

struct Wave {
    explicit Wave(int enemies) {
        engine::Log::setStderrEnabled(false);
        engine::Random::seed(5);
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
        for (int i = 0; i < enemies; ++i) {
            const int id = kKinds[static_cast<std::size_t>(i) % kKinds.size()];
            const Enemy* config = GameDatabase::Instance().enemyConfigManager.FindEnemyConfig(id);
            const float side = i % 2 ? -1.f : 1.f;
            EnemyData data;
            data.id = id;
            data.level = 10;
            data.pos = {side * (2.f + static_cast<float>(i % 6)), id == 5 || id == 6 ? 2.f : 0.f, 0.f};
            engine::Object* made = config ? SimplePool::Spawn(config->enemyPrefab, data.pos, 0.f) : nullptr;
            if (!made) continue;
            made->transform().setParent(&wave->transform());
            if (auto* enemy = made->getComponent<AbsEnemyController>()) enemy->Init(data, *wave, {});
        }
        // Past their appearance and into the fight.
        for (int i = 0; i < 200; ++i) runtime.stepFrame(engine::Time::kFixedDeltaTime);
    }
    ~Wave() { engine::Application::resetForTests(); }

    engine::Runtime runtime;
    WaveController* wave = nullptr;
};

void BM_EnemyWaveFrame(benchmark::State& state) {
    Wave battle(static_cast<int>(state.range(0)));
    for (auto _ : state) battle.runtime.stepFrame(engine::Time::kFixedDeltaTime);
    state.counters["enemies"] = static_cast<double>(engine::findObjectsOfType<AbsEnemyController>().size());
}
BENCHMARK(BM_EnemyWaveFrame)->Arg(12)->Arg(30)->Unit(benchmark::kMicrosecond);

} // namespace
