/*
 * Gives the wave and level tests a small world: a runtime, one LevelController, and templates that
 * build stub enemies and waves. When a wave spawns an enemy, the stub's Init records frame, clock
 * and stones in a log that the fixture owns, and Die reports the kill back to that wave. Tests
 * write waves with Wave() and advance time only through the stepping helpers.
 */
#pragma once

#include "battle/combat/IEnemyController.h"
#include "battle/world/LevelController.h"
#include "battle/world/WaveController.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "foundation/core/helpers/SimplePool.h"
#include "support/Steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wave_test {

// The template path of enemy 1 in the shipped enemy table.
inline constexpr const char* kEnemyPath = "Prefabs/Enemy/Spiders/TinySpider";

// An enemy that only writes down how the wave set it up.
class StubEnemy final : public IEnemyController {
public:
    struct Spawn {
        std::int64_t frame;
        // The wave's clock at the spawn, not the time since the test began.
        float clock;
        std::vector<std::string> stones;
    };
    // Static because the template callback creates stubs without knowing the fixture. When null,
    // nothing is recorded.
    static inline std::vector<Spawn>* log = nullptr;
    WaveController* wave = nullptr;

    void Init(const EnemyData& data, WaveController& w, std::vector<std::string> stones) override {
        wave = &w;
        transform().setLocalPosition(data.pos);
        if (log) log->push_back({engine::Time::frameCount(), w.timeStartWave, std::move(stones)});
    }
    void TakeDamage(int, TYPE_TAKE_DAMAGE, engine::Object*, bool, float, bool) override {}
    void Die() {
        // The wave hears of the kill before the object goes back to the pool.
        wave->KillEnemy(*this);
        SimplePool::Despawn(&object());
    }
};

inline EnemyData Entry(float timeOut) { return EnemyData{1, 1, timeOut, {}, 1.f}; }

// One entry per time, in the order given, with borders 10 to each side of the wave.
inline WaveData Wave(int id, float delay, std::vector<float> timeOuts) {
    WaveData w;
    w.id = id;
    w.delay = delay;
    w.borderL = -10.f;
    w.borderR = 10.f;
    for (float t : timeOuts) w.listEnemyData.push_back(Entry(t));
    return w;
}

// A level with no scene around it, frames one physics step long.
class WaveScene : public ::testing::Test {
protected:
    WaveScene() {
        // 50 frames per second makes a frame 0.02 s, the step behind the tolerances in the tests.
        engine::Application::setTargetFrameRate(50);
        StubEnemy::log = &spawns;
        engine::Templates::add(kEnemyPath, [](engine::Object& root) { root.addComponent<StubEnemy>(); });
        engine::Templates::add(LevelController::kWaveTemplate, [](engine::Object& root) {
            root.addComponent<WaveController>();
        });
        level = &engine::Object::create("LevelController").addComponent<LevelController>();
    }
    ~WaveScene() override {
        // Cleared before the members are destroyed, so the static pointer never outlives the
        // vector it points to.
        StubEnemy::log = nullptr;
        engine::Templates::remove(kEnemyPath);
        engine::Templates::remove(LevelController::kWaveTemplate);
        engine::Application::resetForTests();
    }

    void frames(int n) { testing_support::StepFrames(runtime, n); }
    void seconds(float s) { testing_support::StepSeconds(runtime, s); }

    // Steps until the wave's clock reaches t.
    void clockTo(WaveController& wave, float t) {
        // The guard ends the loop if the clock stops short of t, as it may once the last enemy is
        // scheduled.
        for (int guard = 0; guard < 100000 && wave.timeStartWave < t; ++guard) frames(1);
    }

    std::vector<StubEnemy*> alive(WaveController& wave) {
        std::vector<StubEnemy*> out;
        for (const auto& e : wave.listEnemy) {
            // Entries that are empty or hold another enemy type are left out.
            if (auto* s = dynamic_cast<StubEnemy*>(e.get())) out.push_back(s);
        }
        return out;
    }

    // Declared first, so it exists before the constructor creates objects and is destroyed after
    // the log.
    engine::Runtime runtime;
    std::vector<StubEnemy::Spawn> spawns;
    LevelController* level = nullptr;
};

} // namespace wave_test
