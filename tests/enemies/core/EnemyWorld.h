#pragma once

#include "battle/combat/IHeroController.h"
#include "battle/world/WaveController.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/core/AbsEnemyController.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/data/GameDatabase.h"
#include "support/Steps.h"

#include <gtest/gtest.h>

#include <utility>

namespace enemy_test {

// A hero that stands still and counts what hits it.
class TestHero final : public IHeroController {
public:
    int hits = 0;
    int damageTaken = 0;
    void TakeDamage(int damage, TYPE_TAKE_DAMAGE, engine::Object*, bool, float, bool) override {
        ++hits;
        damageTaken += damage;
    }
    void InitFirst(int) override {}
    void Init() override {}
    int HpMinusTotal() const override { return damageTaken; }
    int HpMax() const override { return 1000; }
};

inline constexpr int kTinySpider = 1;
inline constexpr int kTinyBat = 5;

// A battle's bare bones on the headless runtime: the hero at the origin and one wave.
class EnemyWorld : public ::testing::Test {
public:
    EnemyWorld() {
        engine::Random::seed(7);
        RegisterEnemyTemplates();
        engine::Object& h = engine::Object::create("Hero");
        h.setTag("Player");
        hero = &h.addComponent<TestHero>();
        h.addComponent<engine::BoxCollider2D>(engine::Vec2{0.6f, 1.2f}, engine::Vec2{0.f, 0.6f});
        engine::Object& w = engine::Object::create("Wave");
        wave = &w.addComponent<WaveController>();
        // Many entries still to come: the kills under test never end the wave.
        wave->waveData.listEnemyData.resize(100);
    }
    ~EnemyWorld() override { engine::Application::resetForTests(); }

    // A wave of its own, so that each life's kill is counted afresh.
    WaveController& NewWave() {
        wave = &engine::Object::create("Wave").addComponent<WaveController>();
        wave->waveData.listEnemyData.resize(100);
        return *wave;
    }

    AbsEnemyController& Spawn(int id, engine::Vec3 pos) {
        const Enemy* config = GameDatabase::Instance().enemyConfigManager.FindEnemyConfig(id);
        EXPECT_NE(config, nullptr);
        engine::Object* made = SimplePool::Spawn(config->enemyPrefab, pos, 0.f);
        EXPECT_NE(made, nullptr);
        made->transform().setParent(&wave->transform());
        auto* enemy = made->getComponent<AbsEnemyController>();
        EXPECT_NE(enemy, nullptr);
        EnemyData data;
        data.id = id;
        data.pos = pos;
        enemy->Init(data, *wave, {});
        return *enemy;
    }

    void frames(int n) { testing_support::StepFrames(runtime, n); }
    void seconds(float s) { testing_support::StepSeconds(runtime, s); }
    // Steps until the condition holds or the time runs out; whether it held.
    template <typename F>
    bool until(F&& done, float limit) {
        return testing_support::StepUntil(runtime, std::forward<F>(done), limit);
    }

    engine::Runtime runtime;
    TestHero* hero = nullptr;
    WaveController* wave = nullptr;
};

} // namespace enemy_test
