/*
 * Checks the cached waits and the delayed calls by running coroutines in a small world and
 * counting frames. The two coroutines await something and then set a flag, so a flag that is still
 * false means the routine has not resumed yet. The fixture builds a world and a host object for
 * each test, and the tests step frames between their checks.
 */
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "foundation/core/helpers/CoroutineUtil.h"
#include "foundation/core/helpers/Yielders.h"

#include <gtest/gtest.h>

#include <functional>

using engine::Object;
using engine::Routine;

namespace {

class Host final : public engine::Component {};

// The coroutine holds the flag by reference, so the flag has to outlive the routine.
Routine waitThen(engine::WaitAwaiter wait, bool& done) {
    co_await wait;
    done = true;
}

Routine waitRealThen(float seconds, bool& done) {
    co_await CoroutineUtil::WaitForRealSeconds(seconds);
    done = true;
}

TEST(YieldersTest, CachesOneWaitPerExactDuration) {
    engine::Runtime runtime; // a fresh world, whose cache starts empty
    EXPECT_EQ(Yielders::CachedCount(), 0u);
    Yielders::Get(0.5f);
    Yielders::Get(0.5f);
    EXPECT_EQ(Yielders::CachedCount(), 1u);
    // The key is the exact float: 0.50001 gets an entry of its own, while positive and negative
    // zero below share one, which makes three.
    Yielders::Get(0.50001f);
    EXPECT_EQ(Yielders::CachedCount(), 2u);
    Yielders::Get(0.f);
    Yielders::Get(-0.f);
    EXPECT_EQ(Yielders::CachedCount(), 3u);
    EXPECT_EQ(Yielders::Get(0.5f).kind, engine::WaitKind::Seconds);
    EXPECT_DOUBLE_EQ(Yielders::Get(0.5f).amount, 0.5);
}

class WaitTest : public ::testing::Test {
protected:
    // Asks for a further Host on each call, so a test that needs the same one keeps the reference.
    Host& host() { return hostObject.addComponent<Host>(); }
    engine::Runtime runtime;
    // Declared after the runtime, because members are built in order and the object is created in
    // that world.
    Object& hostObject = Object::create("host");
};

// Two seconds of waiting at a time scale of 0: scaled waits hold, real ones finish.
TEST_F(WaitTest, ScaledWaitsHoldWhileTheGameIsPausedAndRealOnesDoNot) {
    bool scaledDone = false;
    bool realDone = false;
    Host& h = host();
    h.startRoutine(waitThen(Yielders::Get(2.f), scaledDone));
    h.startRoutine(waitRealThen(2.f, realDone));
    engine::Time::setTimeScale(0.f);
    runtime.runFrames(110);
    EXPECT_FALSE(realDone);
    runtime.runFrames(15);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    engine::Time::setTimeScale(1.f);
    runtime.runFrames(125);
    EXPECT_TRUE(scaledDone);
}

TEST_F(WaitTest, RealWaitOfNothingFinishesAtOnce) {
    for (float seconds : {0.f, -1.f}) {
        bool done = false;
        host().startRoutine(waitRealThen(seconds, done));
        // No frame has run since the start, so a wait of zero or less must not suspend the routine
        // past startRoutine.
        EXPECT_TRUE(done) << seconds;
    }
}

TEST_F(WaitTest, AfterRunsTheActionOnceTheDelayHasPassed) {
    int calls = 0;
    CoroutineUtil::After(host(), 0.5f, [&] { ++calls; });
    // An empty action must be harmless too: its delay runs out in the frames below without a call
    // being made.
    CoroutineUtil::After(host(), 0.5f, nullptr);
    runtime.runFrames(25);
    EXPECT_EQ(calls, 0);
    runtime.runFrames(10);
    EXPECT_EQ(calls, 1);
    runtime.runFrames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(WaitTest, AfterIsDroppedWithItsHost) {
    int calls = 0;
    CoroutineUtil::After(host(), 0.5f, [&] { ++calls; });
    Object::destroy(&hostObject);
    runtime.runFrames(60);
    EXPECT_EQ(calls, 0);
}

} // namespace
