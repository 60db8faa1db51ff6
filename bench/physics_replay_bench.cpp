// The physics layer in a battle against a floor of bare Box2D doing the same work. Each
// iteration plays 250 physics steps of the battle and times the layer's own step (bodies synced
// to their transforms, Box2D's zero step, the fast movers' search of the fixtures near them, the
// touches sorted into enters, stays and exits and delivered: the profiler's "contacts" phase),
// recording what Box2D and the fast movers held right after each step. Once the frame is over
// the floor replays the step in a b2World of its own: the same bodies teleported where they
// stood, the same pair filter (the battle's layer matrix included), the zero step, the touching
// contacts and their points read, and a query of Box2D's tree for each fast mover, as bare Box2D
// offers it (the layer searches a grid of its own instead). Reports both per step, their ratio
// and the touching pairs each side found, which must be equal. The arguments are the enemies and
// the enemy bullets of the crowd.
#include "bench/BenchBattle.h"
#include "engine/core/Component.h"
#include "engine/core/FrameProfiler.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DShape.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kSteps = 250;
constexpr int kLayers = 32;

struct RecordedShape {
    b2PolygonShape polygon;
    b2CircleShape circle;
    bool isCircle = false;
    const b2Shape& get() const { return isCircle ? static_cast<const b2Shape&>(circle) : polygon; }
};

struct RecordedBody {
    std::uint32_t slot;  // one per collider over the whole recording
    std::uint32_t shape;
    std::uintptr_t owner;  // an object's own colliders never meet
    int layer;
    bool sensor;
    b2Transform xf;
    float angle;
};

struct RecordedStep {
    std::vector<RecordedBody> bodies;
    std::vector<RecordedBody> fast;
    std::size_t touching = 0;  // as the layer found it
};

using LayerTable = std::array<std::array<bool, kLayers>, kLayers>;

class Recorder {
public:
    RecordedStep record(engine::PhysicsWorld& world) {
        RecordedStep step;
        for (b2Body* body = world.box2d().GetBodyList(); body; body = body->GetNext()) {
            for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
                step.bodies.push_back(of(*engine::colliderOf(*f), *f->GetShape(), f->IsSensor(), body->GetTransform()));
                step.bodies.back().angle = body->GetAngle();
            }
        }
        for (const engine::FastMovers::Entry& e : world.fastMovers().entries()) {
            if (e.placed) step.fast.push_back(of(*e.collider, e.shape->get(), e.collider->isTrigger(), e.xf));
        }
        step.touching = world.touchingCount();
        return step;
    }
    std::size_t slots() const { return slots_.size(); }
    const std::vector<RecordedShape>& shapes() const { return shapes_; }

private:
    RecordedBody of(const engine::Collider2D& c, const b2Shape& shape, bool sensor, const b2Transform& xf) {
        const auto slot = slots_.try_emplace(c.instanceId(), static_cast<std::uint32_t>(slots_.size())).first->second;
        return {slot, shapeIndex(shape), reinterpret_cast<std::uintptr_t>(&c.object()), c.object().layer(), sensor, xf,
                xf.q.GetAngle()};
    }
    std::uint32_t shapeIndex(const b2Shape& shape) {
        RecordedShape s;
        std::string key;
        const auto add = [&key](const void* data, std::size_t size) { key.append(static_cast<const char*>(data), size); };
        if (shape.GetType() == b2Shape::e_circle) {
            s.isCircle = true;
            s.circle = static_cast<const b2CircleShape&>(shape);
            add(&s.circle.m_p, sizeof s.circle.m_p);
            add(&s.circle.m_radius, sizeof s.circle.m_radius);
        } else {
            s.polygon = static_cast<const b2PolygonShape&>(shape);
            add(s.polygon.m_vertices, sizeof(b2Vec2) * static_cast<std::size_t>(s.polygon.m_count));
        }
        const auto [it, added] = shapeIndex_.try_emplace(key, static_cast<std::uint32_t>(shapes_.size()));
        if (added) shapes_.push_back(s);
        return it->second;
    }

    std::unordered_map<std::int64_t, std::uint32_t> slots_;
    std::map<std::string, std::uint32_t> shapeIndex_;
    std::vector<RecordedShape> shapes_;
};

// Bare Box2D replaying the recording, set up as the layer sets its world up.
class Floor final : public b2ContactFilter, public b2ContactListener {
public:
    Floor(const LayerTable& layers, const std::vector<RecordedShape>& shapes)
        : layers_(layers), shapes_(shapes), world_(b2Vec2(0.f, 0.f)) {
        world_.SetAllowSleeping(false);
        world_.SetContinuousPhysics(false);
        world_.SetContactFilter(this);
        world_.SetContactListener(this);
    }

    // Room for colliders the recording met since.
    void grow(std::size_t slots) {
        if (live_.size() < slots) live_.resize(slots);
    }
    // The touching pairs of the step.
    std::size_t step(const RecordedStep& step) {
        ++stamp_;
        for (const RecordedBody& r : step.bodies) place(r);
        std::erase_if(active_, [this](std::uint32_t slot) {
            Live& l = live_[slot];
            if (l.seen == stamp_) return false;
            world_.DestroyBody(l.body);
            l.body = nullptr;
            return true;
        });
        world_.Step(0.f, 1, 1);
        std::size_t touching = 0;
        for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            ++touching;
            if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
            b2WorldManifold manifold;
            c->GetWorldManifold(&manifold);
            benchmark::DoNotOptimize(manifold);
        }
        for (const RecordedBody& f : step.fast) touching += touchesOf(f);
        return touching;
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Live& x = live_[a->GetUserData().pointer];
        const Live& y = live_[b->GetUserData().pointer];
        return x.owner != y.owner && layers_[x.layer][y.layer];
    }
    void PreSolve(b2Contact* contact, const b2Manifold*) override { contact->SetEnabled(false); }

private:
    struct Live {
        b2Body* body = nullptr;
        b2Fixture* fixture = nullptr;
        std::uint32_t shape = 0;
        std::uintptr_t owner = 0;
        int layer = 0;
        int seen = 0;
        // A fast mover's rotation, set again only when it turns, as the layer does.
        float angle = 0.f;
        b2Rot rotation{0.f};
    };

    void place(const RecordedBody& r) {
        Live& l = live_[r.slot];
        l.owner = r.owner;
        l.seen = stamp_;
        if (!l.body) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = r.xf.p;
            def.angle = r.angle;
            def.fixedRotation = true;
            def.gravityScale = 0.f;
            def.allowSleep = false;
            l.body = world_.CreateBody(&def);
            l.layer = r.layer;
            attach(l, r);
            active_.push_back(r.slot);
            return;
        }
        const b2Transform& now = l.body->GetTransform();
        if (now.p.x != r.xf.p.x || now.p.y != r.xf.p.y || l.body->GetAngle() != r.angle) l.body->SetTransform(r.xf.p, r.angle);
        if (l.shape != r.shape) {
            l.body->DestroyFixture(l.fixture);
            attach(l, r);
        }
        if (l.layer != r.layer) {
            l.layer = r.layer;
            l.fixture->Refilter();
        }
    }
    void attach(Live& l, const RecordedBody& r) {
        b2FixtureDef def;
        def.shape = &shapes_[r.shape].get();
        def.isSensor = r.sensor;
        def.density = 0.f;
        def.friction = 0.f;
        def.userData.pointer = r.slot;
        l.fixture = l.body->CreateFixture(&def);
        l.shape = r.shape;
    }

    std::size_t touchesOf(const RecordedBody& f) {
        const b2Shape& shape = shapes_[f.shape].get();
        Live& self = live_[f.slot];
        if (self.seen == 0 || self.angle != f.angle) self.rotation.Set(f.angle);
        self.seen = stamp_;
        self.angle = f.angle;
        const b2Transform xf(f.xf.p, self.rotation);
        b2AABB box;
        shape.ComputeAABB(&box, xf, 0);
        struct Query final : b2QueryCallback {
            Floor& floor;
            const RecordedBody& self;
            const b2Transform& xf;
            const b2Shape& shape;
            std::size_t found = 0;
            Query(Floor& fl, const RecordedBody& s, const b2Transform& x, const b2Shape& sh)
                : floor(fl), self(s), xf(x), shape(sh) {}
            bool ReportFixture(b2Fixture* fixture) override {
                const Live& other = floor.live_[fixture->GetUserData().pointer];
                if (other.owner == self.owner || !floor.layers_[self.layer][other.layer]) return true;
                if (b2TestOverlap(&shape, 0, fixture->GetShape(), 0, xf, fixture->GetBody()->GetTransform())) ++found;
                return true;
            }
        } query(*this, f, xf, shape);
        world_.QueryAABB(&query, box);
        return query.found;
    }

    const LayerTable& layers_;
    const std::vector<RecordedShape>& shapes_;
    std::vector<Live> live_;
    std::vector<std::uint32_t> active_;
    int stamp_ = 0;
    b2World world_;
};

// Records each step right after the physics world made it, before the frame's updates move
// anything again.
engine::Routine RecordSteps(Recorder& recorder, engine::PhysicsWorld& world, RecordedStep& last) {
    for (;;) {
        co_await engine::Wait::fixedUpdate();
        last = recorder.record(world);
    }
}

class StepRecorder final : public engine::Component {};

void BM_PhysicsLayerAgainstReplay(benchmark::State& state) {
    bench::Battle battle({.enemies = static_cast<int>(state.range(0)), .bullets = static_cast<int>(state.range(1))});
    engine::Runtime& runtime = battle.runtime;
    auto& world = runtime.system<engine::PhysicsWorld>();
    LayerTable layers{};
    for (int a = 0; a < kLayers; ++a) {
        for (int b = 0; b < kLayers; ++b) layers[a][b] = world.layersCollide(a, b);
    }
    double layerMs = 0.0, floorMs = 0.0;
    double layerPairs = 0.0, floorPairs = 0.0;
    std::int64_t steps = 0;
    Recorder recorder;
    RecordedStep step;
    auto& host = engine::Object::create("Step recorder").addComponent<StepRecorder>();
    host.startRoutine(RecordSteps(recorder, world, step));
    for (auto _ : state) {
        engine::FrameProfiler& profiler = runtime.profiler();
        profiler.setEnabled(true);
        runtime.stepFrame(engine::Time::fixedDeltaTime());
        // The floor's first step builds every body, which the layer did long before: not timed.
        Floor floor(layers, recorder.shapes());
        floor.grow(recorder.slots());
        floor.step(step);
        double replay = 0.0;
        // Each step replayed right after the battle's frame made it, so that both sides find
        // their memory as a frame of the game leaves it.
        for (int i = 1; i < kSteps; ++i) {
            runtime.stepFrame(engine::Time::fixedDeltaTime());
            floor.grow(recorder.slots());
            const auto begin = std::chrono::steady_clock::now();
            floorPairs += static_cast<double>(floor.step(step));
            replay += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            layerPairs += static_cast<double>(step.touching);
        }
        std::vector<double> contacts = profiler.samples(engine::FramePhase::Contacts);
        profiler.setEnabled(false);
        const double layer = std::accumulate(contacts.begin() + 1, contacts.end(), 0.0);
        layerMs += layer;
        floorMs += replay;
        steps += kSteps - 1;
        state.SetIterationTime(layer / 1000.0);
    }
    const auto perStep = [steps](double total) { return total / static_cast<double>(steps); };
    state.counters["layer_us"] = perStep(layerMs) * 1000.0;
    state.counters["floor_us"] = perStep(floorMs) * 1000.0;
    state.counters["ratio"] = layerMs / floorMs;
    state.counters["layer_pairs"] = perStep(layerPairs);
    state.counters["floor_pairs"] = perStep(floorPairs);
}
// The standard crowd, a crowd of enemies, a crowd of bullets.
BENCHMARK(BM_PhysicsLayerAgainstReplay)
    ->Args({12, 300})
    ->Args({120, 300})
    ->Args({12, 3000})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(4);

} // namespace
