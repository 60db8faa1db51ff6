#include "battle/combat/IHealth.h"
#include "battle/world/LevelController.h"
#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/core/events/EventDispatcher.h"
#include "foundation/core/helpers/SimplePool.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/templates/HeroTemplates.h"

#include <benchmark/benchmark.h>

// The hero's physics step (state machine, actions, hit boxes) while the player drives it
// through walks, combos, dashes and jumps, with a crowd of enemies in its hit boxes.
namespace {

constexpr int kEnemies = 12;

class Punchbag final : public engine::Component, public IHealth {
public:
    void TakeDamage(int, TYPE_TAKE_DAMAGE, engine::Object*, bool, float, bool) override {}
};

struct HeroArena {
    engine::Runtime runtime;
    AbsHeroController* hero = nullptr;

    HeroArena() {
        engine::Log::setStderrEnabled(false);
        engine::Application::setTargetFrameRate(50);
        engine::Random::seed(5);
        RegisterHeroTemplates();
        engine::Object& ground = engine::Object::create("Ground");
        ground.setLayer(engine::Layers::define(GameConst::GameLayer::GROUND));
        ground.transform().setPosition({0.f, -4.22f, 0.f});
        ground.addComponent<engine::BoxCollider2D>(engine::Vec2{200.f, 6.f});
        engine::Object::create("LevelController").addComponent<LevelController>();
        for (int i = 0; i < kEnemies; ++i) {
            engine::Object& e = engine::Object::create("Enemy");
            e.setTag(std::string(GameConst::GameTag::ENEMY));
            e.transform().setPosition({-7.f + 0.3f * static_cast<float>(i), -1.22f, 0.f});
            e.addComponent<engine::BoxCollider2D>(engine::Vec2{0.8f, 1.2f}, engine::Vec2{0.f, 0.6f}).setTrigger(true);
            e.addComponent<Punchbag>();
        }
        engine::Object* made = SimplePool::Spawn("Prefabs/Hero/Paladin", GameConst::PLAYER_START_POS, 0.f);
        hero = made->getComponent<AbsHeroController>();
        hero->InitFirst(1);
        hero->Init();
        runtime.runFrames(60); // the appearance
    }
    ~HeroArena() { engine::Application::resetForTests(); }

    // The player's inputs of one step in a 2-second cycle.
    static void Drive(int step) {
        EventDispatcher& events = EventDispatcher::Instance();
        const int t = step % 100;
        events.PostEvent(t < 20 || (t >= 70 && t < 80) ? EventID::GO_RIGHT_DOWN : EventID::GO_RIGHT_UP);
        events.PostEvent(t >= 80 ? EventID::GO_LEFT_DOWN : EventID::GO_LEFT_UP);
        if (t >= 20 && t < 50 && t % 6 == 0) events.PostEvent(EventID::ATTACK_NORMAL_DOWN);
        if (t == 50) events.PostEvent(EventID::DASH_DOWN);
        if (t == 60) events.PostEvent(EventID::JUMP_DOWN);
        if (t == 64) events.PostEvent(EventID::ATTACK_NORMAL_DOWN);
    }
};

// The state machine's step alone, as the physics step runs it.
void BM_HeroStateStep(benchmark::State& state) {
    HeroArena arena;
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HeroArena::Drive(step);
        state.ResumeTiming();
        arena.hero->UpdateState();
        ++step;
        if (step % 5 == 0) {
            state.PauseTiming();
            arena.runtime.runFrames(1); // animations, tweens and contacts move on
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_HeroStateStep);

// A whole frame of one physics step: the hero, its animation, its hit boxes' contacts.
void BM_HeroFrame(benchmark::State& state) {
    HeroArena arena;
    int step = 0;
    for (auto _ : state) {
        HeroArena::Drive(step++);
        arena.runtime.stepFrame(engine::Time::kFixedDeltaTime);
    }
}
BENCHMARK(BM_HeroFrame);

} // namespace
