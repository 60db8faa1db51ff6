#include "battle/bullets/VlyBulletInGame.h"
#include "battle/bullets/VlyBulletManager.h"
#include "battle/bullets/VlyObjectPool.h"
#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

// 2,000 live bullets circling inside the arena (speed 2, a quarter turn a second), stepped
// once per physics step: the engine's bullets beside a plain loop over arrays doing the same
// maths and the same arena test.
namespace {

constexpr int kBullets = 2000;
constexpr float kSpeed = 2.f;
constexpr float kTurn = 90.f;
constexpr const char* kMoving = "Bench/MovingBullet";
constexpr const char* kColliding = "Bench/CollidingBullet";

// The enemy bullet's shape of contact rule, counting touches of the hero instead of
// returning to the pool, so the number of live bullets stays the same.
class BenchBullet final : public VlyBulletInGame {
public:
    static inline long long hits = 0;
    void onTriggerEnter2D(engine::Collider2D& other) override {
        if (other.object().compareTag("Player")) ++hits;
    }
};

engine::Vec3 startOf(int i) {
    // A grid over the arena, clear of the borders by more than a circle's width.
    const int column = i % 50;
    const int row = i / 50;
    return {-7.f + 14.f * static_cast<float>(column) / 49.f, -3.5f + 7.f * static_cast<float>(row) / 39.f, 0.f};
}

struct Scene {
    explicit Scene(bool colliders) {
        engine::Log::setStderrEnabled(false);
        engine::Application::setTargetFrameRate(300);
        const int bulletLayer = engine::Layers::define("BenchBullet");
        engine::Templates::add(kMoving, [](engine::Object& root) { root.addComponent<BenchBullet>(); });
        engine::Templates::add(kColliding, [bulletLayer](engine::Object& root) {
            root.setLayer(bulletLayer);
            root.addComponent<BenchBullet>();
            auto& circle = root.addComponent<engine::CircleCollider2D>(0.1f);
            circle.setTrigger(true);
            circle.setFastMover(true);
        });
        if (colliders) {
            // Bullets meet the hero, never each other.
            runtime.system<engine::PhysicsWorld>().setLayerCollision(bulletLayer, bulletLayer, false);
            engine::Object& hero = engine::Object::create("hero");
            hero.setTag("Player");
            hero.addComponent<engine::BoxCollider2D>(engine::Vec2{1.f, 2.f});
        }
        VlyBulletManager::instance().RemoveAllBulletAppear();
        for (int i = 0; i < kBullets; ++i) {
            VlyBullet* b = VlyObjectPool::instance().GetBullet(colliders ? kColliding : kMoving, startOf(i), {});
            b->Shot({.speed = kSpeed, .angle = static_cast<float>(i % 360), .accelTurn = kTurn});
        }
        runtime.stepFrame(engine::Time::kFixedDeltaTime);
    }
    ~Scene() {
        engine::Templates::remove(kMoving);
        engine::Templates::remove(kColliding);
    }

    engine::Runtime runtime;
};

void report(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kBullets);
    state.counters["live"] = static_cast<double>(VlyBulletManager::instance().liveCount());
}

// The bullets' own work in a physics step: the clock's walk over the live registry.
void BM_EngineBulletsMove(benchmark::State& state) {
    Scene scene(false);
    VlyBulletManager& registry = VlyBulletManager::instance();
    for (auto _ : state) registry.UpdateBullets();
    report(state);
}
BENCHMARK(BM_EngineBulletsMove)->Unit(benchmark::kMicrosecond);

// A whole frame holding one physics step, bullets without colliders.
void BM_EngineFrameBulletsMove(benchmark::State& state) {
    Scene scene(false);
    for (auto _ : state) scene.runtime.stepFrame(engine::Time::kFixedDeltaTime);
    report(state);
}
BENCHMARK(BM_EngineFrameBulletsMove)->Unit(benchmark::kMicrosecond);

// A whole frame holding one physics step: bullets move, their trigger circles (fast movers)
// follow, each looks up the hero in Box2D's tree and the contact rules run.
void BM_EngineFrameBulletsMoveAndCollide(benchmark::State& state) {
    Scene scene(true);
    BenchBullet::hits = 0;
    for (auto _ : state) scene.runtime.stepFrame(engine::Time::kFixedDeltaTime);
    report(state);
    state.counters["hits_per_step"] =
        static_cast<double>(BenchBullet::hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EngineFrameBulletsMoveAndCollide)->Unit(benchmark::kMicrosecond);

// The same bullets as plain arrays, moved with the engine bullet's own maths: a stored facing
// vector turned each step by one fixed small rotation (its cosine and sine worked out once),
// the angle kept beside it, then the move and the arena test.
struct PlainBullets {
    std::vector<float> x, y, angle, fx, fy, speed, turnStep, turnCos, turnSin;
    std::vector<unsigned char> live;

    explicit PlainBullets(float dt) {
        for (int i = 0; i < kBullets; ++i) {
            const engine::Vec3 p = startOf(i);
            const float a = static_cast<float>(i % 360);
            const float step = kTurn * dt;
            x.push_back(p.x);
            y.push_back(p.y);
            angle.push_back(a);
            fx.push_back(-std::sin(a * engine::kDeg2Rad));
            fy.push_back(std::cos(a * engine::kDeg2Rad));
            speed.push_back(kSpeed);
            turnStep.push_back(step);
            turnCos.push_back(std::cos(step * engine::kDeg2Rad));
            turnSin.push_back(std::sin(step * engine::kDeg2Rad));
            live.push_back(1);
        }
    }

    void step(float dt) {
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (!live[i]) continue;
            angle[i] += turnStep[i];
            const float nx = fx[i] * turnCos[i] - fy[i] * turnSin[i];
            const float ny = fx[i] * turnSin[i] + fy[i] * turnCos[i];
            fx[i] = nx;
            fy[i] = ny;
            x[i] += nx * speed[i] * dt;
            y[i] += ny * speed[i] * dt;
            if (x[i] < -10.f || x[i] > 10.f || y[i] > 6.f || y[i] < -6.f) live[i] = 0;
        }
    }
};

void BM_PlainLoopMove(benchmark::State& state) {
    PlainBullets bullets(engine::Time::kFixedDeltaTime);
    for (auto _ : state) {
        bullets.step(engine::Time::kFixedDeltaTime);
        benchmark::DoNotOptimize(bullets.x.data());
        benchmark::DoNotOptimize(bullets.y.data());
    }
    state.SetItemsProcessed(state.iterations() * kBullets);
}
BENCHMARK(BM_PlainLoopMove)->Unit(benchmark::kMicrosecond);

// Not a floor under the engine's path but a different, heavier job: the same 2,000 circles
// and the hero as bodies of a bare Box2D world, moved by the plain loop and put through
// Box2D's whole step (every moved proxy through the broad phase, contacts made and updated,
// the island pass), where the engine's bullet triggers only look the hero up in the tree.
// The circles are dynamic or kinematic (the argument).
void BM_BareBox2DBulletsMoveAndCollide(benchmark::State& state) {
    const bool kinematic = state.range(0) != 0;
    b2World world({0.f, 0.f});
    auto body = [&](b2Vec2 at, bool moving) {
        b2BodyDef def;
        def.type = moving && kinematic ? b2_kinematicBody : b2_dynamicBody;
        def.position = at;
        def.gravityScale = 0.f;
        def.fixedRotation = true;
        def.allowSleep = false;
        return world.CreateBody(&def);
    };
    b2PolygonShape heroShape;
    heroShape.SetAsBox(0.5f, 1.f);
    b2FixtureDef heroFixture;
    heroFixture.shape = &heroShape;
    heroFixture.filter.categoryBits = 1;
    heroFixture.filter.maskBits = 2;
    body({0.f, 0.f}, false)->CreateFixture(&heroFixture);

    PlainBullets bullets(engine::Time::kFixedDeltaTime);
    std::vector<b2Body*> bodies;
    b2CircleShape circle;
    circle.m_radius = 0.1f;
    b2FixtureDef bulletFixture;
    bulletFixture.shape = &circle;
    bulletFixture.isSensor = true;
    bulletFixture.filter.categoryBits = 2;
    bulletFixture.filter.maskBits = 1;
    for (std::size_t i = 0; i < bullets.x.size(); ++i) {
        bodies.push_back(body({bullets.x[i], bullets.y[i]}, true));
        bodies.back()->CreateFixture(&bulletFixture);
    }
    long long touching = 0;
    for (auto _ : state) {
        bullets.step(engine::Time::kFixedDeltaTime);
        for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i]->SetTransform({bullets.x[i], bullets.y[i]}, 0.f);
        world.Step(engine::Time::kFixedDeltaTime, 1, 1);
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching() ? 1 : 0;
    }
    state.SetItemsProcessed(state.iterations() * kBullets);
    state.counters["touching_per_step"] = static_cast<double>(touching) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BareBox2DBulletsMoveAndCollide)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
