/*
 * Checks what happens to tweens that are killed, lose their target, or are changed from inside
 * their own callbacks. Each test starts tweens on fresh objects, runs whole frames, then stops
 * them through a handle, a target or an id, or by destroying the target. Counters in the callbacks
 * show whether completion ran, and the transforms show where the value stopped. Later tests kill,
 * start or destroy things while the tween update is still in progress, where the order of events
 * matters most.
 */
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenTestFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using engine::Ease;
using engine::Object;
using engine::Ref;
using engine::TweenHandle;
namespace Tweens = engine::Tweens;
using tween_test::Gauge;
using tween_test::TweenTest;

namespace {

// The expected x and completion count hold right after the kill and must still hold a second
// later.
struct KillCase {
    std::string name;
    bool complete;
    bool delayed;
    float expectedX;
    int expectedCompletions;
};
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class TweenKill : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKill, KillStopsWithOrWithoutTheEndValueAndCallback) {
    const KillCase& c = GetParam();
    Object& obj = Object::create("o");
    // The move is relative, so it goes from 1 to 1 + 3 = 4, and halfway it stands at 2.5.
    obj.transform().setPosition({1.f, 0.f, 0.f});
    int completions = 0;
    TweenHandle h = Tweens::moveX(obj, 3.f, 1.f)
                        .setRelative()
                        .setEase(Ease::Linear)
                        .setDelay(c.delayed ? 1.f : 0.f)
                        .onComplete([&] { ++completions; });
    // Half of the move without a delay, or half of the one-second delay with it.
    run(0.5);
    h.kill(c.complete);
    EXPECT_FALSE(h.isActive());
    EXPECT_FALSE(h.isPlaying());
    EXPECT_NEAR(obj.transform().position().x, c.expectedX, 1e-3);
    EXPECT_EQ(completions, c.expectedCompletions);
    run(1.0);
    // A second kill with completion on an ended tween must neither move the object nor call back
    // again.
    h.kill(true);
    EXPECT_NEAR(obj.transform().position().x, c.expectedX, 1e-3);
    EXPECT_EQ(completions, c.expectedCompletions);
}

// Killing with completion during the delay still jumps to 4 and calls back once, although the
// tween never started; a plain kill leaves x at 1.
INSTANTIATE_TEST_SUITE_P(Tweens, TweenKill,
                         ::testing::Values(KillCase{"Plain", false, false, 2.5f, 0},
                                           KillCase{"Complete", true, false, 4.f, 1},
                                           KillCase{"PlainWhileDelayed", false, true, 1.f, 0},
                                           KillCase{"CompleteWhileDelayed", true, true, 4.f, 1}),
                         [](const ::testing::TestParamInfo<KillCase>& tp) { return tp.param.name; });

TEST_F(TweenTest, HandlesToNothingOrToEndedTweensAreInert) {
    TweenHandle none;
    EXPECT_FALSE(none.isActive());
    none.kill(true);
    // Setters on an empty handle can still be chained, and the callback given to it must never
    // run.
    none.setEase(Ease::InBack).setDelay(1.f).onComplete([] { FAIL(); });
    EXPECT_EQ(none.duration(), 0.f);

    Object& obj = Object::create("o");
    TweenHandle h = Tweens::moveX(obj, 1.f, 0.1f);
    run(0.2);
    EXPECT_FALSE(h.isActive());
    // The tween has already finished, so adding loops must not revive it and the late callback
    // must not fire.
    h.setLoops(3).onComplete([] { FAIL(); }).kill(true);
}

TEST_F(TweenTest, KillAllOfATargetStopsOnlyThatTargetsTweens) {
    Object& a = Object::create("a");
    Object& b = Object::create("b");
    auto& gauge = a.addComponent<Gauge>();
    int completions = 0;
    Tweens::moveX(a, 10.f, 1.f).onComplete([&] { ++completions; });
    // Started on the transform, yet it belongs to the same target as a tween started on the
    // object, hence the count of 2 below.
    Tweens::scale(a.transform(), 2.f, 1.f).onComplete([&] { ++completions; });
    Tweens::moveX(b, 10.f, 1.f);
    // The target here is the Gauge component, which makes this tween separate from those of the
    // object it sits on.
    Tweens::to([&gauge] { return gauge.level; }, [&gauge](float v) { gauge.set(v); }, 1.f, 1.f, gauge);
    run(0.5);
    EXPECT_TRUE(Tweens::isTweening(a));

    EXPECT_EQ(Tweens::killAll(a), 2);
    EXPECT_FALSE(Tweens::isTweening(a));
    EXPECT_TRUE(Tweens::isTweening(gauge));
    const float heldX = a.transform().position().x;
    run(1.0);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(a.transform().position().x, heldX);
    // The 1.5 s run in total exceed the one-second durations, so the tweens that were spared have
    // finished.
    EXPECT_FLOAT_EQ(b.transform().position().x, 10.f);
    EXPECT_FLOAT_EQ(gauge.level, 1.f);
}

TEST_F(TweenTest, KillAllWithCompleteJumpsEachTweenToItsEnd) {
    Object& a = Object::create("a");
    Object& b = Object::create("b");
    int completions = 0;
    Tweens::moveX(a, 10.f, 1.f).onComplete([&] { ++completions; });
    Tweens::moveY(a.transform(), 5.f, 1.f).setId("drop");
    Tweens::moveX(b, 7.f, 1.f).setId("drop");
    Object* pointer = &a;
    // The pointer overload matches the same two tweens. Only the x move has a callback, so
    // completions becomes 1.
    EXPECT_EQ(Tweens::killAll(pointer, true), 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(a.transform().position().x, 10.f);
    EXPECT_FLOAT_EQ(a.transform().position().y, 5.f);
    // The id was given to two tweens, but the one on a is already gone, so only b's is counted.
    EXPECT_EQ(Tweens::killById("drop"), 1);
    EXPECT_EQ(Tweens::killAll(), 0);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutTouchingIt) {
    Object& obj = Object::create("o");
    auto& gauge = obj.addComponent<Gauge>();
    int callbacks = 0;
    TweenHandle onGauge =
        Tweens::to([&gauge] { return gauge.level; }, [&gauge](float v) { gauge.set(v); }, 1.f, 1.f, gauge)
            .onUpdate([&] { ++callbacks; })
            .onComplete([&] { ++callbacks; });
    TweenHandle onObject = Tweens::moveX(obj, 5.f, 1.f).onComplete([&] { ++callbacks; });
    // With a 2 s delay this tween is still waiting when its target goes, so the case covers a
    // tween that has not started.
    TweenHandle delayed = Tweens::scale(obj, 3.f, 1.f).setDelay(2.f).onStart([&] { ++callbacks; });
    run(0.5);
    const int before = callbacks;
    // The destroy takes effect later in the next frame, not at once, so the gauge tween updates
    // one last time.
    Object::destroy(&obj);
    runtime.stepFrame(kFrame);
    EXPECT_FALSE(onGauge.isActive());
    EXPECT_FALSE(onObject.isActive());
    EXPECT_FALSE(delayed.isActive());
    // Long enough for the delayed tween to have started and the others to have completed, had they
    // survived.
    run(3.0);
    EXPECT_EQ(callbacks, before + 1);  // the onUpdate of the frame the destroy was asked in
    onObject.kill(true);
    EXPECT_EQ(engine::TweenSystem::current().activeCount(), 0u);
}

TEST_F(TweenTest, TargetGoneBeforeTheTweenIsMadeMeansNoTween) {
    int calls = 0;
    // An empty reference stands for a target that is already gone.
    Ref<Gauge> gone;
    TweenHandle h = Tweens::to(
                        [&calls] {
                            ++calls;
                            return 0.f;
                        },
                        [&calls](float) { ++calls; }, 1.f, 1.f, gone)
                        .onComplete([&calls] { ++calls; });
    EXPECT_FALSE(h.isActive());
    TweenHandle other = Tweens::moveX(Object::create("other"), 1.f, 1.f);
    // The casts choose the overload. A null target must match nothing, unlike killAll() without
    // arguments, which would also stop the tween on "other".
    EXPECT_EQ(Tweens::killAll(static_cast<Object*>(nullptr)), 0);
    EXPECT_EQ(Tweens::killAll(static_cast<engine::Transform*>(nullptr)), 0);
    EXPECT_TRUE(other.isActive());
    run(1.5);
    // Neither getter, setter nor completion callback has run.
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, TargetDestroyedAtOnceByACallbackIsNotTouchedLaterInThePass) {
    engine::SceneManager::registerScene("Empty", [](engine::Scene&) {});
    Object& first = Object::create("first");
    Object& second = Object::create("second");
    auto& gauge = second.addComponent<Gauge>();
    // Loads the new scene at once, inside the tween update, so "second" and its gauge disappear
    // while their own tween is still under way.
    Tweens::moveX(first, 1.f, 0.5f).onComplete([this] { runtime.scenes().loadNow("Empty"); });
    Tweens::to([&gauge] { return gauge.level; }, [&gauge](float v) { gauge.set(v); }, 1.f, 1.f, gauge);
    run(1.0);
    // Scene registration is static and would otherwise carry over into later tests.
    engine::SceneManager::unregisterAll();
    EXPECT_EQ(engine::TweenSystem::current().activeCount(), 0u);
}

TEST_F(TweenTest, OnCompleteMayKillItselfAndStartNewTweensOfTheSameTarget) {
    Object& obj = Object::create("o");
    int completions = 0;
    int scaleCompletions = 0;
    Tweens::scale(obj, 2.f, 5.f).onComplete([&] { ++scaleCompletions; });
    // Declared before being assigned because the callback below captures both handles by reference
    // and uses them when it runs.
    TweenHandle first;
    TweenHandle second;
    first = Tweens::moveX(obj, 10.f, 0.5f).onComplete([&] {
        ++completions;
        // The tween is already completing, so this must not call the callback again; completions
        // stays at 1.
        first.kill(true);
        // Completes the long scale tween early, which is where scaleCompletions gets its 1.
        Tweens::killAll(obj, true);
        // Many starts in a row put the storage of tweens under load while the update that called
        // this callback is still running.
        for (int i = 0; i < 64; ++i) Tweens::scale(obj, 1.f, 5.f);
        second = Tweens::moveX(obj, 0.f, 0.5f).setEase(Ease::Linear).onComplete([&] { ++completions; });
    });
    run(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scaleCompletions, 1);
    EXPECT_TRUE(second.isActive());
    run(0.25);
    // Exactly 0.25 s of the 0.5 s back to 0 have passed. Had the new tween also advanced in the
    // frame that created it, x would be 4.
    EXPECT_NEAR(obj.transform().position().x, 5.f, 1e-3);
    run(0.25);
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(obj.transform().position().x, 0.f);
}

TEST_F(TweenTest, KillFromItsOwnUpdateOrStartStopsBeforeCompletion) {
    Object& a = Object::create("a");
    Object& b = Object::create("b");
    int completions = 0;
    TweenHandle fromUpdate;
    // The first update has already moved a when the kill comes, so x ends strictly between 0 and
    // 10.
    fromUpdate = Tweens::moveX(a, 10.f, 1.f).onUpdate([&] { fromUpdate.kill(); }).onComplete([&] { ++completions; });
    TweenHandle fromStart;
    // The start callback comes before the first write, so killing there leaves b at 0.
    fromStart = Tweens::moveX(b, 10.f, 1.f).onStart([&] { fromStart.kill(); }).onComplete([&] { ++completions; });
    run(2.0);
    EXPECT_EQ(completions, 0);
    EXPECT_GT(a.transform().position().x, 0.f);
    EXPECT_LT(a.transform().position().x, 10.f);
    EXPECT_EQ(b.transform().position().x, 0.f);
}

} // namespace
