/*
 * Tests SimplePool, which builds objects from a template path, takes them back on Despawn and
 * hands them out again on a later Spawn. The fixture registers a template whose Recorder writes
 * its hooks to a journal, so a test can tell a new copy from a reused one. The other tests cover
 * what must not enter or leave the queue: double releases, destroyed objects, objects without a
 * pool and unknown paths.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "foundation/core/helpers/SimplePool.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Object;
using engine::Ref;

namespace {

// Carries no behaviour; it only gives the typed Spawn a component to return.
class Mark final : public engine::Component {};

// Pools outlive runtimes, so every test pools a template of its own.
class SimplePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name makes the path unique, so no test receives objects queued by an
        // earlier one.
        path_ = std::string("Prefabs/Test/") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The template captures this fixture, so it must be removed in TearDown; building from it
        // later would write to a dead journal.
        engine::Templates::add(path_, [this](Object& root) {
            root.addComponent<testing_support::Recorder>(journal, "p");
            root.addComponent<Mark>();
        });
        engine::SceneManager::registerScene("A", [](engine::Scene&) {});
        engine::SceneManager::registerScene("B", [](engine::Scene&) {});
        runtime.scenes().loadNow("A");
    }
    void TearDown() override {
        engine::Templates::remove(path_);
        engine::SceneManager::unregisterAll();
    }

    Object* spawn(bool active = true) { return SimplePool::Spawn(path_, engine::Vec3{1.f, 2.f, 0.f}, 30.f, active); }

    // Stands before the runtime and is therefore destroyed after it, so hooks that run while the
    // runtime ends still have a journal to write to.
    std::vector<std::string> journal;
    std::string path_;
    engine::Runtime runtime;
};

TEST_F(SimplePoolTest, DoubleReleaseQueuesOnce) {
    Object* first = spawn();
    SimplePool::Despawn(first);
    SimplePool::Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(spawn(), first);
    // Had the second release queued the object again, this spawn would return the same pointer and
    // two users would share one object.
    Object* second = spawn();
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->activeSelf());
}

TEST_F(SimplePoolTest, SpawnReactivatesAQueuedObjectAndPlacesItAgain) {
    Object& parent = Object::create("parent");
    Object* object = spawn();
    object->transform().setParent(&parent.transform());
    // Moves the object off its spawn point so that the position checks below prove it was placed
    // again. The parent is not reset by a spawn.
    object->transform().setPosition({5.f, 5.f, 0.f});
    SimplePool::Despawn(object);
    // Drops the hooks of the first spawn. Reuse then shows as a lone enable, where a new copy
    // would also log awake.
    journal.clear();
    EXPECT_EQ(spawn(), object);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.enable"}));
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_FLOAT_EQ(object->transform().position().x, 1.f);
    EXPECT_FLOAT_EQ(object->transform().position().y, 2.f);
    EXPECT_FLOAT_EQ(object->transform().rotationZ(), 30.f);
    EXPECT_EQ(object->transform().parent(), &parent.transform());
}

TEST_F(SimplePoolTest, NewCopiesCarryThePoolMarkAndRunTheirHooks) {
    Object* object = spawn();
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->getComponent<SimplePool::PoolMember>(), nullptr);
    EXPECT_NE(object->getComponent<SimplePool::PoolMember>()->myPool, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.awake", "p.enable"}));
    SimplePool::Despawn(object);
    EXPECT_EQ(journal.back(), "p.disable");
}

TEST_F(SimplePoolTest, DestroyedEntriesAreNeverHandedOutAgain) {
    struct Case {
        const char* what;
        void (*kill)(engine::Runtime&, Object*);
    };
    // Three ways for a queued object to become unusable: already gone after a frame, marked for
    // destruction but still present, and lost with its scene.
    const Case cases[] = {
        {"destroyed", [](engine::Runtime& rt, Object* o) {
             Object::destroy(o);
             rt.step();
         }},
        {"destroy requested this frame", [](engine::Runtime&, Object* o) { Object::destroy(o); }},
        {"scene changed", [](engine::Runtime& rt, Object*) { rt.scenes().loadNow("B"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Object* queued = spawn();
        // The Ref turns empty once the object is gone. Comparing raw pointers alone could mislead,
        // since a new object may get the old address.
        Ref<Object> queuedRef(queued);
        SimplePool::Despawn(queued);
        c.kill(runtime, queued);
        Object* next = spawn();
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->activeSelf());
        EXPECT_TRUE(!queuedRef || next != queuedRef.get());
        // Finishes pending destruction and returns to scene A, so each case starts from the same
        // place.
        runtime.step();
        runtime.scenes().loadNow("A");
    }
}

TEST_F(SimplePoolTest, ObjectsFromNoPoolAreDestroyed) {
    // Created directly and not by Spawn, so it belongs to no pool. Despawn only requests its
    // destruction; the object is gone after the next step.
    Ref<Object> loose(Object::create("loose"));
    SimplePool::Despawn(loose.get());
    EXPECT_TRUE(loose->destroyRequested());
    runtime.step();
    EXPECT_FALSE(loose);
}

TEST_F(SimplePoolTest, ComponentSpawnIsAlwaysActive) {
    // Passes false for active on purpose: the typed form must ignore it.
    Mark* mark = SimplePool::Spawn<Mark>(path_, engine::Vec3{}, 0.f, false);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->object().activeSelf());
    EXPECT_NE(SimplePool::Spawn<Mark>(path_), mark);
}

// Released before it was ever shown, an object still goes back to its queue.
TEST_F(SimplePoolTest, AnObjectSpawnedInactiveIsQueuedOnRelease) {
    // Being inactive is not the same as being queued. A release that took one for the other would
    // drop this object.
    Object* hidden = spawn(false);
    EXPECT_FALSE(hidden->activeSelf());
    SimplePool::Despawn(hidden);
    EXPECT_EQ(spawn(), hidden);
    EXPECT_TRUE(hidden->activeSelf());
}

TEST_F(SimplePoolTest, UnknownTemplatesSpawnNothing) {
    engine::LogCapture log;
    EXPECT_EQ(SimplePool::Spawn("Prefabs/Test/Missing"), nullptr);
    EXPECT_EQ(SimplePool::Spawn(""), nullptr);
    // One error for each of the two failed spawns.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
}

} // namespace
