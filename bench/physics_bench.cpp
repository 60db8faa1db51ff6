// Cost of one physics step through engine/physics against a bare Box2D world doing the same
// work: 500 boxes and circles (a fifth of them triggers) moved every step by game code, Box2D
// stepped, touching pairs read, and 200 ray casts (the argument; 0 shows the step alone).
// Both sides follow the same paths and cast the same rays.
#include "bench/FramePhaseCounters.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int kBodies = 500;
constexpr int kRays = 200;
constexpr float kStep = 0.02f;
constexpr float kRayLength = 25.f;

// Where a body is at a given time: a circle around its home, turning as it goes.
struct Path {
    float homeX, homeY, radius, speed, phase, spin, size;
    bool box;
    bool trigger;

    float x(float t) const { return homeX + radius * std::cos(speed * t + phase); }
    float y(float t) const { return homeY + radius * std::sin(speed * t + phase); }
    float degrees(float t) const { return box ? spin * t : 0.f; }
};

struct Ray {
    float x, y, dx, dy;
};

struct Layout {
    std::vector<Path> paths;
    std::vector<Ray> rays;

    Layout() {
        // A 40 x 20 arena; fixed seed, so both sides and every run see the same scene.
        std::mt19937 rng(1234);
        std::uniform_real_distribution<float> unit(0.f, 1.f);
        for (int i = 0; i < kBodies; ++i) {
            paths.push_back({unit(rng) * 40.f - 20.f, unit(rng) * 20.f - 10.f, 0.5f + unit(rng) * 2.f,
                             0.5f + unit(rng) * 3.f, unit(rng) * 6.28f, unit(rng) * 180.f - 90.f, 0.3f + unit(rng) * 0.7f,
                             i % 2 == 0, i % 5 == 0});
        }
        for (int i = 0; i < kRays; ++i) {
            float angle = -1.5708f + (unit(rng) - 0.5f) * 1.2f;
            rays.push_back({unit(rng) * 40.f - 20.f, 11.f, std::cos(angle), std::sin(angle)});
        }
    }
};

const Layout& layout() {
    static const Layout l;
    return l;
}

// Game side: each object listens to its contacts, as hit boxes and bullets do.
class ContactCounter final : public engine::Component, public engine::ContactListener2D {
public:
    explicit ContactCounter(std::int64_t& events) : events_(events) {}
    void onTriggerEnter2D(engine::Collider2D&) override { ++events_; }
    void onTriggerStay2D(engine::Collider2D&) override { ++events_; }
    void onTriggerExit2D(engine::Collider2D&) override { ++events_; }
    void onCollisionEnter2D(engine::Collision2D&) override { ++events_; }
    void onCollisionStay2D(engine::Collision2D&) override { ++events_; }
    void onCollisionExit2D(engine::Collision2D&) override { ++events_; }

private:
    std::int64_t& events_;
};

// Game code of the step: move every object, then cast the rays.
class Driver final : public engine::Component {
public:
    std::vector<engine::Object*> objects;
    std::size_t rays = 0;
    float time = 0.f;
    std::int64_t rayHits = 0;

    void fixedUpdate() override {
        time += kStep;
        const auto& paths = layout().paths;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            engine::Transform& t = objects[i]->transform();
            t.setPosition({paths[i].x(time), paths[i].y(time), 0.f});
            t.setRotationZ(paths[i].degrees(time));
        }
        for (std::size_t i = 0; i < rays; ++i) {
            const Ray& r = layout().rays[i];
            if (engine::Physics2D::raycast({r.x, r.y}, {r.dx, r.dy}, kRayLength)) ++rayHits;
        }
    }
};

void runEngine(benchmark::State& state, bool withPhysics, bool profile = false) {
    std::int64_t events = 0;
    engine::Runtime runtime;
    auto& driver = engine::Object::create("Driver").addComponent<Driver>();
    driver.rays = static_cast<std::size_t>(state.range(0));
    for (const Path& p : layout().paths) {
        engine::Object& o = engine::Object::create("Body");
        o.transform().setPosition({p.x(0.f), p.y(0.f), 0.f});
        if (withPhysics) {
            engine::Collider2D* c = nullptr;
            if (p.box) {
                c = &o.addComponent<engine::BoxCollider2D>(engine::Vec2{p.size, p.size});
            } else {
                c = &o.addComponent<engine::CircleCollider2D>(p.size * 0.5f);
            }
            c->setTrigger(p.trigger);
        }
        o.addComponent<ContactCounter>(events);
        driver.objects.push_back(&o);
    }
    runtime.runFrames(10);
    runtime.profiler().setEnabled(profile);
    events = 0;
    driver.rayHits = 0;
    std::int64_t touching = 0;
    for (auto _ : state) {
        runtime.stepFrame(kStep);
        touching += static_cast<std::int64_t>(runtime.system<engine::PhysicsWorld>().touchingCount());
    }
    auto steps = static_cast<double>(state.iterations());
    state.counters["touching"] = static_cast<double>(touching) / steps;
    state.counters["events"] = static_cast<double>(events) / steps;
    state.counters["rayHits"] = static_cast<double>(driver.rayHits) / steps;
    if (profile) bench::reportFramePhases(state, runtime.profiler());
}

// Our layer as the game drives it: one frame of exactly one physics step through the runtime.
void BM_EngineLayerStep(benchmark::State& state) { runEngine(state, true); }
BENCHMARK(BM_EngineLayerStep)->Arg(kRays)->Arg(0)->Unit(benchmark::kMicrosecond);

// The same frame timed phase by phase by the runtime's frame profiler.
void BM_EngineLayerStepPhases(benchmark::State& state) { runEngine(state, true, true); }
BENCHMARK(BM_EngineLayerStepPhases)->Arg(kRays)->Unit(benchmark::kMicrosecond);

// The same frame without colliders or rays: what the runtime and the moving code cost alone.
void BM_EngineFrameWithoutPhysics(benchmark::State& state) { runEngine(state, false); }
BENCHMARK(BM_EngineFrameWithoutPhysics)->Arg(0)->Unit(benchmark::kMicrosecond);

class NoResponse final : public b2ContactListener {
public:
    void PreSolve(b2Contact* contact, const b2Manifold*) override { contact->SetEnabled(false); }
};

class ClosestHit final : public b2RayCastCallback {
public:
    bool hit = false;
    float ReportFixture(b2Fixture*, const b2Vec2&, const b2Vec2&, float fraction) override {
        hit = true;
        return fraction;
    }
};

// Box2D on its own with the same bodies, teleported along the same paths, and the same rays.
void BM_BareBox2DStep(benchmark::State& state) {
    NoResponse listener;
    b2World world(b2Vec2(0.f, 0.f));
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);
    world.SetContactListener(&listener);
    std::vector<b2Body*> bodies;
    for (const Path& p : layout().paths) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(p.x(0.f), p.y(0.f));
        def.fixedRotation = true;
        def.gravityScale = 0.f;
        def.allowSleep = false;
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(p.size * 0.5f, p.size * 0.5f);
        box.m_radius = 0.f; // as the engine layer builds its boxes
        b2CircleShape circle;
        circle.m_radius = p.size * 0.5f;
        b2FixtureDef fixture;
        fixture.shape = p.box ? static_cast<b2Shape*>(&box) : static_cast<b2Shape*>(&circle);
        fixture.isSensor = p.trigger;
        body->CreateFixture(&fixture);
        bodies.push_back(body);
    }
    float time = 0.f;
    auto rays = static_cast<std::size_t>(state.range(0));
    std::int64_t touching = 0, points = 0, rayHits = 0;
    auto step = [&] {
        time += kStep;
        const auto& paths = layout().paths;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            bodies[i]->SetTransform(b2Vec2(paths[i].x(time), paths[i].y(time)), paths[i].degrees(time) * b2_pi / 180.f);
        }
        for (std::size_t i = 0; i < rays; ++i) {
            const Ray& r = layout().rays[i];
            ClosestHit hit;
            world.RayCast(&hit, b2Vec2(r.x, r.y), b2Vec2(r.x + r.dx * kRayLength, r.y + r.dy * kRayLength));
            rayHits += hit.hit;
        }
        // A zero step, as the engine layer takes: contact finding only, no solver, so the
        // two sides do the same work.
        world.Step(0.f, 1, 1);
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            ++touching;
            points += c->GetManifold()->pointCount;
        }
    };
    for (int i = 0; i < 10; ++i) step();
    touching = points = rayHits = 0;
    for (auto _ : state) step();
    benchmark::DoNotOptimize(points);
    auto steps = static_cast<double>(state.iterations());
    state.counters["touching"] = static_cast<double>(touching) / steps;
    state.counters["rayHits"] = static_cast<double>(rayHits) / steps;
}
BENCHMARK(BM_BareBox2DStep)->Arg(kRays)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
