#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Writes "<physics step> <object>.<callback>" for every hook and contact of its object; the
// step is 0 outside the physics steps.
class Recorder final : public engine::Component, public engine::ContactListener2D {
public:
    explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}

    std::function<void(engine::Collider2D& other)> onEnter;

    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void onTriggerEnter2D(engine::Collider2D& other) override {
        note("triggerEnter(" + other.object().name() + ")");
        if (onEnter) onEnter(other);
    }
    void onTriggerStay2D(engine::Collider2D& other) override { note("triggerStay(" + other.object().name() + ")"); }
    void onTriggerExit2D(engine::Collider2D& other) override { note("triggerExit(" + other.object().name() + ")"); }

private:
    void note(const std::string& what) {
        const long step = engine::Time::inFixedStep() ? static_cast<long>(engine::Time::fixedStepCount()) : 0;
        journal_.push_back(std::to_string(step) + " " + object().name() + "." + what);
    }
    std::vector<std::string>& journal_;
};

struct Case {
    const char* name;
    // Who destroys the hit box when they meet: the hit box itself or the enemy it hit.
    bool hitBoxDestroysItself;
};

class DestroyInCallback : public ::testing::TestWithParam<Case> {};

// A slow frame of five physics steps. Two enemies overlap a hit box; on its first contact
// the hit box is destroyed. It must hit once: from then on nothing of it runs but its
// disable and destroy at the frame's end, the second enemy never meets it, and the enemy
// it hit hears the exit on the next step.
TEST_P(DestroyInCallback, TheHitBoxHitsOnceInASlowFrame) {
    std::vector<std::string> journal;
    engine::Runtime runtime;
    auto make = [&journal](const char* name) -> Recorder& {
        engine::Object& o = engine::Object::create(name);
        o.addComponent<engine::BoxCollider2D>(engine::Vec2{1.f, 1.f}).setTrigger(true);
        return o.addComponent<Recorder>(journal);
    };
    // Made first, so their sides of each pair hear of it first.
    Recorder& enemy = make("Enemy");
    make("Other");
    Recorder& hit = make("Hit");
    engine::Object* hitObject = &hit.object();
    if (GetParam().hitBoxDestroysItself) {
        hit.onEnter = [hitObject](engine::Collider2D&) { engine::Object::destroy(hitObject); };
    } else {
        enemy.onEnter = [hitObject](engine::Collider2D& other) {
            if (&other.object() == hitObject) engine::Object::destroy(hitObject);
        };
    }

    runtime.stepFrame(0.1);
    ASSERT_EQ(engine::Time::fixedStepCount(), 5);

    const std::vector<std::string> mustRun = {"1 Enemy.triggerEnter(Hit)", "1 Hit.fixedUpdate", "2 Enemy.triggerExit(Hit)",
                                              "5 Enemy.fixedUpdate", "0 Enemy.lateUpdate", "0 Hit.onDisable",
                                              "0 Hit.onDestroy"};
    for (const std::string& line : mustRun) {
        EXPECT_NE(std::find(journal.begin(), journal.end(), line), journal.end()) << "missing: " << line;
    }
    const std::vector<std::string> mustNotRun = {
        "2 Hit.fixedUpdate",        "5 Hit.fixedUpdate",        "0 Hit.update",
        "0 Hit.lateUpdate",         "1 Other.triggerEnter(Hit)", "1 Hit.triggerEnter(Other)",
        "2 Hit.triggerStay(Enemy)", "2 Enemy.triggerStay(Hit)", "2 Hit.triggerExit(Enemy)",
        "3 Enemy.triggerEnter(Hit)", "2 Other.triggerExit(Hit)", "0 Other.triggerExit(Hit)",
    };
    for (const std::string& line : mustNotRun) {
        EXPECT_EQ(std::find(journal.begin(), journal.end(), line), journal.end()) << "ran: " << line;
    }
    const auto hitEnters = std::count_if(journal.begin(), journal.end(), [](const std::string& l) {
        return l.find("Hit.triggerEnter") != std::string::npos || l.find("triggerEnter(Hit)") != std::string::npos;
    });
    EXPECT_EQ(hitEnters, GetParam().hitBoxDestroysItself ? 2 : 1) << "the enemy's enter, and the hit box's own if it heard first";
    EXPECT_EQ(runtime.system<engine::PhysicsWorld>().touchingCount(), 1u) << "the enemies still touch each other";
}

INSTANTIATE_TEST_SUITE_P(Physics, DestroyInCallback,
                         ::testing::Values(Case{"ItsOwnEnter", true}, Case{"TheEnemysEnter", false}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(DestroyInCallback, AMarkedColliderLeavesQueriesAtOnceAndItsExitComesAtFrameEnd) {
    std::vector<std::string> journal;
    engine::Runtime runtime;
    engine::Object& wall = engine::Object::create("Wall");
    wall.addComponent<engine::BoxCollider2D>(engine::Vec2{1.f, 1.f}).setTrigger(true);
    wall.addComponent<Recorder>(journal);
    engine::Object& box = engine::Object::create("Box");
    box.addComponent<engine::BoxCollider2D>(engine::Vec2{1.f, 1.f}).setTrigger(true);
    runtime.stepFrame(0.02);
    ASSERT_NE(std::find(journal.begin(), journal.end(), "1 Wall.triggerEnter(Box)"), journal.end());
    journal.clear();

    engine::Object::destroy(&box);
    EXPECT_EQ(engine::Physics2D::overlapPointAll({0.f, 0.f}).size(), 1u) << "only the wall is left to find";
    runtime.stepFrame(0.01); // no physics step this frame
    EXPECT_EQ(journal, (std::vector<std::string>{"0 Wall.update", "0 Wall.lateUpdate", "0 Wall.triggerExit(Box)"}))
        << "the exit goes before the box does, while it still exists";
}

} // namespace
