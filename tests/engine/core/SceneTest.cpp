/*
 * Checks scene loading, object lookup and the lifetime of handles on a running Runtime. The
 * fixture registers two small scenes by name. Tests then load them at once, at the end of a frame
 * or asynchronously, and look at the active scene name and at Ref handles taken earlier. A Ref
 * turns false once its object is gone, so tests can ask about destroyed objects without touching a
 * dangling pointer.
 */
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

using engine::Object;
using engine::Ref;
using engine::Runtime;
using engine::SceneManager;

namespace {

class Marker final : public engine::Component {
public:
    bool sawOther = false;
    void awake() override { sawOther = engine::findFirstObjectOfType<Marker>(true) != nullptr; }
};

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Objects created without a parent inside a builder go into the scene being loaded, which
        // is why loading B later removes a1.
        SceneManager::registerScene("A", [](engine::Scene&) { Object::create("a1").addComponent<Marker>(); });
        SceneManager::registerScene("B", [](engine::Scene&) { Object::create("b1"); });
    }
    // Registration is static and not tied to a Runtime, so names left behind would be seen by the
    // next test.
    void TearDown() override { SceneManager::unregisterAll(); }
    // As a member it is constructed before SetUp and destroyed after TearDown.
    Runtime runtime;
};

TEST_F(SceneFixture, LoadReplacesTheSceneAndHandlesReadAbsent) {
    runtime.scenes().loadNow("A");
    EXPECT_EQ(runtime.scenes().activeSceneName(), "A");
    Ref<Object> a1 = engine::findObject("a1");
    ASSERT_TRUE(a1);
    // A component handle has to go absent together with its object, so one of each is kept across
    // the load.
    Ref<Marker> marker = a1->getComponent<Marker>();
    runtime.scenes().loadNow("B");
    EXPECT_FALSE(a1);
    EXPECT_FALSE(marker);
    EXPECT_TRUE(engine::findObject("b1"));
}

TEST_F(SceneFixture, KeptObjectsSurviveLoads) {
    runtime.scenes().loadNow("A");
    Object& keeper = Object::create("keeper");
    Object& child = Object::create("child", &keeper);
    runtime.scenes().dontDestroyOnLoad(child); // keeps its whole root
    Ref<Object> keeperRef(keeper);
    runtime.scenes().loadNow("B");
    ASSERT_TRUE(keeperRef);
    // Keeping an object moves it into the persistent scene. That scene is not replaced by a load,
    // which is how the object survives.
    EXPECT_EQ(keeperRef->scene(), &runtime.scenes().persistentScene());
    EXPECT_TRUE(keeperRef->activeInHierarchy());
}

TEST_F(SceneFixture, DeferredLoadHappensAtTheEndOfTheFrame) {
    runtime.scenes().loadNow("A");
    // True means that the request was accepted. The active scene stays A until the frame has run.
    EXPECT_TRUE(runtime.scenes().load("B"));
    EXPECT_EQ(runtime.scenes().activeSceneName(), "A");
    runtime.step();
    EXPECT_EQ(runtime.scenes().activeSceneName(), "B");
}

TEST_F(SceneFixture, UnknownSceneIsLoggedAndChangesNothing) {
    runtime.scenes().loadNow("A");
    engine::LogCapture log;
    EXPECT_FALSE(runtime.scenes().loadNow("Nowhere"));
    EXPECT_FALSE(runtime.scenes().load("Nowhere"));
    // The failed async load still returns an operation, already marked done, so code waiting on it
    // does not wait forever.
    EXPECT_TRUE(runtime.scenes().loadAsync("Nowhere")->isDone());
    EXPECT_EQ(runtime.scenes().activeSceneName(), "A");
    // One error from each of the three calls.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 3);
}

TEST_F(SceneFixture, AsyncLoadWaitsAtNinetyPercentForActivation) {
    runtime.scenes().loadNow("A");
    auto load = runtime.scenes().loadAsync("B");
    // Has to be cleared before the first step, or the load could activate B during the loop.
    load->allowSceneActivation = false;
    // Starts below zero so that a first progress of 0 passes the check that progress never falls.
    float last = -1.f;
    for (int i = 0; i < 20; ++i) {
        runtime.step();
        EXPECT_GE(load->progress(), last);
        last = load->progress();
    }
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(runtime.scenes().activeSceneName(), "A");
    load->allowSceneActivation = true;
    // Loading had already finished at 0.9, so a single frame is enough to activate the scene.
    runtime.step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.f);
    EXPECT_EQ(runtime.scenes().activeSceneName(), "B");
}

TEST_F(SceneFixture, SceneObjectsWakeAfterTheWholeSceneIsBuilt) {
    SceneManager::registerScene("Two", [](engine::Scene&) {
        Object::create("first").addComponent<Marker>();
        Object::create("second").addComponent<Marker>();
    });
    runtime.scenes().loadNow("Two");
    // Both markers find one another: nothing woke while the builder ran.
    EXPECT_TRUE(engine::findObject("first")->getComponent<Marker>()->sawOther);
}

TEST_F(SceneFixture, FindObjectsActiveOnlyOrAll) {
    runtime.scenes().loadNow("A");
    Object& hidden = Object::create("hidden");
    hidden.addComponent<Marker>();
    hidden.setActive(false);
    // The one found is on a1 from scene A. Passing true in the next line adds the one on the
    // inactive object.
    EXPECT_EQ(engine::findObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(engine::findObjectsOfType<Marker>(true).size(), 2u);
    EXPECT_FALSE(engine::findObject("hidden"));
    hidden.setTag("Enemy");
    EXPECT_EQ(engine::findWithTag("Enemy"), nullptr);
    hidden.setActive(true);
    EXPECT_EQ(engine::findWithTag("Enemy"), &hidden);
}

TEST(Liveness, HandlesStayValidUntilTheDeferredDestroy) {
    Runtime runtime;
    Object& o = Object::create("o");
    Ref<Object> ref(o);
    Ref<Marker> comp(o.addComponent<Marker>());
    Object::destroy(&o);
    // destroy only marks the object. It stays usable for the rest of the frame and goes away
    // during the step.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(ref->destroyRequested());
    runtime.step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_TRUE(ref == nullptr);
}

TEST(Liveness, RuntimeShutdownDestroysEverything) {
    // The journal and the handle are declared outside the block because the recorder writes to the
    // journal while the runtime is being destroyed, and the handle is read after that.
    std::vector<std::string> journal;
    Ref<Object> ref;
    {
        Runtime runtime;
        Object& o = Object::create("o");
        o.addComponent<testing_support::Recorder>(journal, "r");
        // Puts the object in the persistent scene, so shutdown has to clear that scene as well.
        runtime.scenes().dontDestroyOnLoad(o);
        ref = Ref<Object>(o);
    }
    EXPECT_FALSE(ref);
    EXPECT_EQ(journal.back(), "r.destroy");
}

} // namespace
