/*
 * Checks when coroutines started on a component run, wait and stop. Each test builds its own
 * Runtime, starts routines on a component, and then drives time by hand with stepFrame or
 * runFrames. The routines report back through references to the test's local variables, so those
 * locals must outlive every resume. Most counts follow from one rule: a routine runs up to its
 * first wait inside startRoutine, then goes on during later frames.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using engine::Object;
using engine::Routine;
using engine::Runtime;
namespace Wait = engine::Wait;

namespace {

// Adds nothing to Component; the tests only need an instance that can own routines.
class Host final : public engine::Component {};

// Never ends by itself, so the counter equals the number of times the routine was run, with the
// start included. Any stop shows up as a counter that no longer grows.
Routine countFrames(int& counter) {
    for (;;) {
        ++counter;
        co_await Wait::nextFrame();
    }
}

Routine afterSeconds(double s, bool& done) {
    co_await Wait::seconds(s);
    done = true;
}

Routine afterRealSeconds(double s, bool& done) {
    co_await Wait::realSeconds(s);
    done = true;
}

TEST(Routine, RunsToFirstWaitAtOnceThenOncePerFrame) {
    Runtime runtime;
    auto& host = Object::create("h").addComponent<Host>();
    int counter = 0;
    host.startRoutine(countFrames(counter));
    // One run happened inside startRoutine. Three frames then add three more, giving 4.
    EXPECT_EQ(counter, 1);
    runtime.runFrames(3);
    EXPECT_EQ(counter, 4);
}

TEST(Routine, ScaledWaitHoldsWhileTimeScaleIsZeroRealWaitDoesNot) {
    Runtime runtime;
    auto& host = Object::create("h").addComponent<Host>();
    bool scaled = false, real = false;
    host.startRoutine(afterSeconds(0.5, scaled));
    host.startRoutine(afterRealSeconds(0.5, real));
    // The scale drops to zero only after both routines are already waiting, so this covers waits
    // in progress and not just new ones.
    engine::Time::setTimeScale(0.f);
    // Sixty steps of 0.1 pass 6 seconds of real time, far beyond the 0.5 asked for, while scaled
    // time stands still.
    for (int i = 0; i < 60; ++i) runtime.stepFrame(0.1);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    engine::Time::setTimeScale(1.f);
    // Six steps give 0.6 scaled seconds, one step more than the 0.5 needed, so float rounding
    // cannot decide the result.
    for (int i = 0; i < 6; ++i) runtime.stepFrame(0.1);
    EXPECT_TRUE(scaled);
}

TEST(Routine, ZeroSecondWaitStillYieldsAFrame) {
    Runtime runtime;
    auto& host = Object::create("h").addComponent<Host>();
    bool done = false;
    host.startRoutine(afterSeconds(0.0, done));
    // A wait of zero still suspends. Code after it must not expect to run within the startRoutine
    // call.
    EXPECT_FALSE(done);
    runtime.stepFrame(0.01);
    EXPECT_TRUE(done);
}

TEST(Routine, StopsWithHostDeactivationAndDoesNotComeBack) {
    Runtime runtime;
    Object& o = Object::create("h");
    auto& host = o.addComponent<Host>();
    int counter = 0;
    auto handle = host.startRoutine(countFrames(counter));
    runtime.stepFrame(0.01);
    // The object is off and on again before another frame runs, yet the routine is gone for good.
    // The counter stays at 2, from the start and the one step.
    o.setActive(false);
    o.setActive(true);
    runtime.runFrames(3);
    EXPECT_EQ(counter, 2);
    EXPECT_FALSE(handle.running());
}

TEST(Routine, StopsWithHostDestruction) {
    Runtime runtime;
    Object& o = Object::create("h");
    int counter = 0;
    auto handle = o.addComponent<Host>().startRoutine(countFrames(counter));
    Object::destroy(&o);
    runtime.runFrames(3);
    EXPECT_EQ(counter, 2); // the first wait, then the frame of the destroy
    EXPECT_FALSE(handle.running());
    // The scheduler must also let go of the routine, not just stop resuming it.
    EXPECT_EQ(runtime.routines().count(), 0u);
}

TEST(Routine, StartingOnAnInactiveHostWarnsAndDoesNothing) {
    Runtime runtime;
    Object& o = Object::create("h");
    auto& host = o.addComponent<Host>();
    o.setActive(false);
    engine::LogCapture log;
    int counter = 0;
    auto handle = host.startRoutine(countFrames(counter));
    // Calling countFrames only creates the coroutine. Its body has not run by then, so a refused
    // start leaves the counter at 0.
    EXPECT_EQ(counter, 0);
    EXPECT_FALSE(handle.running());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "inactive"));
}

TEST(Routine, StopByHandleAndStopAll) {
    Runtime runtime;
    auto& host = Object::create("h").addComponent<Host>();
    int a = 0, b = 0, c = 0;
    auto ha = host.startRoutine(countFrames(a));
    host.startRoutine(countFrames(b));
    host.stopRoutine(ha);
    runtime.stepFrame(0.01);
    // Routine a was stopped after its run at the start and stays at 1, while b also gets the frame
    // and reaches 2.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    host.stopAllRoutines();
    // Stopping everything does not close the host to new routines: c runs once here and once in
    // the next step.
    host.startRoutine(countFrames(c));
    runtime.stepFrame(0.01);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 2);
}

Routine child(std::vector<std::string>& log) {
    log.push_back("child begins");
    co_await Wait::nextFrame();
    log.push_back("child ends");
}

Routine immediateChild(std::vector<std::string>& log) {
    log.push_back("immediate");
    // The co_return is what makes this function a coroutine, as it has no co_await of its own.
    co_return;
}

Routine parent(std::vector<std::string>& log) {
    log.push_back("parent begins");
    co_await immediateChild(log);
    log.push_back("after immediate");
    co_await child(log);
    log.push_back("parent ends");
}

TEST(Routine, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    Runtime runtime;
    auto& host = Object::create("h").addComponent<Host>();
    std::vector<std::string> log;
    auto handle = host.startRoutine(parent(log));
    // Awaiting a child that never waits costs no frame, so the start runs straight through it and
    // stops only at the wait inside child.
    EXPECT_EQ(log, (std::vector<std::string>{"parent begins", "immediate", "after immediate", "child begins"}));
    runtime.stepFrame(0.01);
    // The same frame finishes the child and then the parent; handing control back takes no extra
    // frame.
    EXPECT_EQ(log.back(), "parent ends");
    EXPECT_FALSE(handle.running());
}

// The handle is taken by value, so the coroutine frame keeps its own copy across the wait.
Routine waitFor(engine::RoutineHandle other, bool& done) {
    co_await other;
    done = true;
}

TEST(Routine, WaitsForAnotherRoutineAndForConditions) {
    Runtime runtime;
    auto& host = Object::create("h").addComponent<Host>();
    bool slowDone = false, waiterDone = false;
    auto slow = host.startRoutine(afterSeconds(0.1, slowDone));
    host.startRoutine(waitFor(slow, waiterDone));
    bool flag = false, condDone = false;
    // The references are passed as parameters and not captured. The outer lambda is a temporary
    // that dies at the end of this statement, and a coroutine resumed later would read its
    // captures after that.
    host.startRoutine([](bool& f, bool& d) -> Routine {
        co_await Wait::until([&f] { return f; });
        d = true;
    }(flag, condDone));
    // The checks need three default frames to last less than 0.1 seconds, and the eight in total
    // to last at least that long.
    runtime.runFrames(3);
    EXPECT_FALSE(waiterDone);
    runtime.runFrames(5);
    EXPECT_TRUE(slowDone);
    EXPECT_TRUE(waiterDone);
    EXPECT_FALSE(condDone);
    flag = true;
    runtime.stepFrame(0.01);
    EXPECT_TRUE(condDone);
}

TEST(Routine, EndOfFrameAndFixedUpdateWaits) {
    Runtime runtime;
    std::vector<std::string> order;
    struct Late final : engine::Component {
        // Must be set before the first step, since both callbacks write through it without a null
        // check.
        std::vector<std::string>* order = nullptr;
        void lateUpdate() override { order->push_back("late"); }
        void fixedUpdate() override { order->push_back("fixed"); }
    };
    auto& late = Object::create("h").addComponent<Late>();
    late.order = &order;
    late.startRoutine([](std::vector<std::string>& o) -> Routine {
        co_await Wait::endOfFrame();
        o.push_back("end of frame");
        co_await Wait::fixedUpdate();
        o.push_back("after fixed");
    }(order));
    // A step of 0.01 is too short to bring a fixed update; the 0.02 that follows makes one due.
    // The expected list also shows that the end of frame wait resumes after lateUpdate, and the
    // fixed wait after fixedUpdate.
    runtime.stepFrame(0.01);
    runtime.stepFrame(0.02);
    EXPECT_EQ(order, (std::vector<std::string>{"late", "end of frame", "fixed", "after fixed", "late"}));
}

TEST(Routine, AnExceptionEndsOnlyThatRoutine) {
    Runtime runtime;
    auto& host = Object::create("h").addComponent<Host>();
    engine::LogCapture log;
    int counter = 0;
    host.startRoutine([]() -> Routine {
        co_await Wait::nextFrame();
        // The throw comes after a wait, so it happens while the runtime is resuming routines and
        // not inside startRoutine.
        throw std::runtime_error("boom");
    }());
    host.startRoutine(countFrames(counter));
    runtime.runFrames(2);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "boom"));
    // One run at the start and two frames, including the one in which the other routine failed.
    EXPECT_EQ(counter, 3);
}

TEST(Routine, ManyRoutinesStartedFromRoutines) {
    Runtime runtime;
    auto& host = Object::create("h").addComponent<Host>();
    int finished = 0;
    for (int i = 0; i < 100; ++i) {
        // Each outer routine starts an inner one while the scheduler is in the middle of resuming
        // routines, so its bookkeeping has to bear additions during that pass. The outer and the
        // inner wait each take a frame, and three frames are enough for all 100.
        host.startRoutine([](Host& h, int& f) -> Routine {
            co_await Wait::nextFrame();
            h.startRoutine([](int& g) -> Routine {
                co_await Wait::nextFrame();
                ++g;
            }(f));
        }(host, finished));
    }
    runtime.runFrames(3);
    EXPECT_EQ(finished, 100);
}

} // namespace
