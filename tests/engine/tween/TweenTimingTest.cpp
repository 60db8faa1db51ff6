/*
 * Checks how a tween's value follows time: clocks, delays, loops, pauses, start values, rotation
 * and rounding. Tests start tweens on new objects, advance the fixture's runtime by whole frames,
 * and compare the value with one worked out by hand, often with linear easing to keep it a plain
 * proportion. Parameterised suites cover clock settings, loop types and rotation modes. The last
 * tests drive plain callbacks and component fields through value() and to() instead of transforms.
 */
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenTestFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using engine::Ease;
using engine::LoopType;
using engine::Object;
using engine::TimeBase;
using engine::TweenHandle;
using engine::Vec3;
namespace Tweens = engine::Tweens;
using tween_test::TweenTest;

namespace {

struct TimeBaseCase {
    std::string name;
    // Applied to the handle after creation, so each case selects the clock in its own way, or
    // leaves the default.
    std::function<void(TweenHandle&)> setUp;
    bool runsWhilePaused;
};
void PrintTo(const TimeBaseCase& c, std::ostream* os) { *os << c.name; }

class TweenTimeBase : public TweenTest, public ::testing::WithParamInterface<TimeBaseCase> {};

TEST_P(TweenTimeBase, ScaledHoldsAtTimeScaleZeroUnscaledRuns) {
    Object& obj = Object::create("o");
    TweenHandle h = Tweens::moveX(obj, 10.f, 1.f).setEase(Ease::Linear);
    GetParam().setUp(h);
    engine::Time::setTimeScale(0.f);
    run(0.5);
    EXPECT_NEAR(obj.transform().position().x, GetParam().runsWhilePaused ? 5.f : 0.f, 1e-4);
    engine::Time::setTimeScale(1.f);
    // An unscaled tween has used half its second during the pause and needs 0.5 s more; a scaled
    // one still needs all of it.
    run(GetParam().runsWhilePaused ? 0.5 : 1.0);
    EXPECT_FLOAT_EQ(obj.transform().position().x, 10.f);
    EXPECT_FALSE(h.isActive());
}

INSTANTIATE_TEST_SUITE_P(
    Tweens, TweenTimeBase,
    ::testing::Values(TimeBaseCase{"Default", [](TweenHandle&) {}, false},
                      TimeBaseCase{"Scaled", [](TweenHandle& h) { h.setUpdate(TimeBase::Scaled); }, false},
                      TimeBaseCase{"Unscaled", [](TweenHandle& h) { h.setUpdate(TimeBase::Unscaled); }, true},
                      TimeBaseCase{"IgnoreTimeScale", [](TweenHandle& h) { h.setIgnoreTimeScale(true); }, true}),
    [](const ::testing::TestParamInfo<TimeBaseCase>& tp) { return tp.param.name; });

TEST_F(TweenTest, AnUnscaledTweenLeavesTheDefaultOfLaterTweensAlone) {
    Object& a = Object::create("a");
    Object& b = Object::create("b");
    Tweens::moveX(a, 10.f, 1.f).setUpdate(TimeBase::Unscaled);
    // Created after the unscaled tween, so a clock choice that leaked into the defaults would move
    // b during the pause.
    Tweens::moveX(b, 10.f, 1.f);
    engine::Time::setTimeScale(0.f);
    run(0.5);
    EXPECT_GT(a.transform().position().x, 0.f);
    EXPECT_EQ(b.transform().position().x, 0.f);
}

TEST_F(TweenTest, ATweenWithoutAnEaseEasesOutQuad) {
    Object& obj = Object::create("o");
    Tweens::moveX(obj, 10.f, 1.f);
    run(0.5);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, which gives 7.5 of 10; linear would give 5.
    EXPECT_NEAR(obj.transform().position().x, 7.5f, 1e-3);
}

TEST_F(TweenTest, DelayedMoveStartsFromWhereTheObjectIsWhenTheDelayEnds) {
    Object& obj = Object::create("o");
    int starts = 0;
    Tweens::moveX(obj, 10.f, 1.f).setEase(Ease::Linear).setDelay(0.5f).onStart([&] { ++starts; });
    run(0.25);
    // Moved during the delay. The tween must start from this 4, not from the 0 it had at creation.
    obj.transform().setPosition({4.f, 1.f, 0.f});
    // Reaches 0.45 s, one frame before the delay ends, so the object must still be where it was
    // put.
    run(0.2);
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(obj.transform().position().x, 4.f);
    run(0.55);
    EXPECT_EQ(starts, 1);
    // One second has passed, 0.5 s of it in the move: 4 + (10 - 4) * 0.5 = 7. The y of 1 stays
    // because only x is tweened.
    EXPECT_NEAR(obj.transform().position().x, 7.f, 1e-3);
    EXPECT_FLOAT_EQ(obj.transform().position().y, 1.f);
    run(0.5);
    EXPECT_FLOAT_EQ(obj.transform().position().x, 10.f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, FromRelativeAndSpeedBasedResolveAtStart) {
    Object& a = Object::create("a");
    Object& b = Object::create("b");
    Object& c = Object::create("c");
    b.transform().setPosition({0.f, 1.f, 0.f});
    c.transform().setPosition({0.f, 1.f, 0.f});
    // Starts at -4 instead of the current 0, so halfway it stands at (-4 + 10) / 2 = 3.
    Tweens::moveX(a, 10.f, 1.f).setEase(Ease::Linear).from(-4.f);
    // When speed based, the last argument is units per second: from 1 to 3 at speed 2 takes 1 s,
    // which duration() reports once the tween has started.
    TweenHandle toAbsolute = Tweens::moveY(b, 3.f, 2.f).setSpeedBased().setEase(Ease::Linear);
    // Relative and speed based: one unit down at 0.5 per second takes 2 s after the 0.5 s delay,
    // so it ends at 1 - 1 = 0 after 2.5 s.
    Tweens::moveY(c, -1.f, 0.5f).setSpeedBased().setRelative().setDelay(0.5f);
    run(0.5);
    EXPECT_NEAR(a.transform().position().x, 3.f, 1e-3);
    EXPECT_FLOAT_EQ(toAbsolute.duration(), 1.f);
    EXPECT_NEAR(b.transform().position().y, 2.f, 1e-3);
    EXPECT_FLOAT_EQ(c.transform().position().y, 1.f);
    run(2.0);
    EXPECT_FLOAT_EQ(b.transform().position().y, 3.f);
    EXPECT_FLOAT_EQ(c.transform().position().y, 0.f);
}

TEST_F(TweenTest, FromWithAValueOfTheWrongKindIsLoggedAndIgnored) {
    engine::LogCapture log;
    Object& obj = Object::create("o");
    obj.transform().setPosition({2.f, 0.f, 0.f});
    Tweens::moveX(obj, 4.f, 1.f).setEase(Ease::Linear).from(engine::Color::white());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    run(0.5);
    // The start stays at the current 2, so halfway to 4 is 3.
    EXPECT_NEAR(obj.transform().position().x, 3.f, 1e-3);
}

// Gives one value to probe along the way, the value after the last loop, and the total time of all
// loops.
struct LoopCase {
    std::string name;
    int loops;
    LoopType type;
    double probeAt;
    float probeValue;
    float endValue;
    double totalTime;
};
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValueAlongTheLoopsAndOneCompletionAfterTheLast) {
    const LoopCase& c = GetParam();
    Object& obj = Object::create("o");
    int completions = 0;
    TweenHandle h = Tweens::localMoveX(obj, 10.f, 1.f)
                        .setEase(Ease::Linear)
                        .setLoops(c.loops, c.type)
                        .onComplete([&] { ++completions; });
    run(c.probeAt);
    EXPECT_NEAR(obj.transform().localPosition().x, c.probeValue, 1e-3);
    // Stops one frame short of the end, so that completion can be pinned to the very last frame.
    run(c.totalTime - c.probeAt - kFrame);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(h.isActive());
    run(kFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(obj.transform().localPosition().x, c.endValue);
    EXPECT_FALSE(h.isActive());
    // Runs past the end to show that the callback does not fire a second time.
    run(1.0);
    EXPECT_EQ(completions, 1);
}

// At 1.25 s the second loop is a quarter done: Restart gives 2.5, while Yoyo is on its way back at
// 7.5. An even number of Yoyo loops ends at the start, an odd number at the end. Incremental adds
// 10 per loop, so 2.5 s gives 20 + 5 = 25 and three loops end at 30.
INSTANTIATE_TEST_SUITE_P(Tweens, TweenLoops,
                         ::testing::Values(LoopCase{"RestartThrice", 3, LoopType::Restart, 1.25, 2.5f, 10.f, 3.0},
                                           LoopCase{"YoyoTwiceEndsAtStart", 2, LoopType::Yoyo, 1.25, 7.5f, 0.f, 2.0},
                                           LoopCase{"YoyoThriceEndsAtEnd", 3, LoopType::Yoyo, 2.25, 2.5f, 10.f, 3.0},
                                           LoopCase{"IncrementalThrice", 3, LoopType::Incremental, 2.5, 25.f, 30.f,
                                                    3.0}),
                         [](const ::testing::TestParamInfo<LoopCase>& tp) { return tp.param.name; });

TEST_F(TweenTest, EndlessLoopsKeepGoingUntilKilled) {
    Object& obj = Object::create("o");
    int completions = 0;
    TweenHandle h = Tweens::moveX(obj, 1.f, 0.5f).setLoops(-1, LoopType::Yoyo).onComplete([&] { ++completions; });
    run(10.0);
    EXPECT_TRUE(h.isActive());
    // Ten seconds divided by 0.5 s per loop.
    EXPECT_EQ(h.completedLoops(), 20);
    h.kill();
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ZeroOrBadDurationCompletesOnTheFirstUpdate) {
    engine::LogCapture log;
    Object& a = Object::create("a");
    Object& b = Object::create("b");
    int completions = 0;
    Tweens::moveX(a, 5.f, 0.f).onComplete([&] { ++completions; });
    Tweens::scale(b, 2.f, -1.f).onComplete([&] { ++completions; });
    // Only the negative duration warns; a duration of zero is accepted silently. Both finish in
    // the first frame.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    runtime.stepFrame(kFrame);
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(a.transform().position().x, 5.f);
    EXPECT_EQ(b.transform().localScale(), Vec3(2.f, 2.f, 2.f));
}

TEST_F(TweenTest, PauseHoldsTimeAndPlayResumes) {
    Object& obj = Object::create("o");
    TweenHandle h = Tweens::moveX(obj, 10.f, 1.f).setEase(Ease::Linear);
    run(0.25);
    h.pause();
    EXPECT_FALSE(h.isPlaying());
    // A paused tween is still active, as it can be resumed, but it is not playing.
    EXPECT_TRUE(h.isActive());
    run(1.0);
    // The second spent in pause does not count, so playing for another 0.25 s brings x to 5.
    EXPECT_NEAR(h.elapsed(), 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(h.duration(), 1.f);
    h.play();
    run(0.25);
    EXPECT_NEAR(obj.transform().position().x, 5.f, 1e-3);
}

// The halfway angle shows which way the turn went, because both ways round end at the same
// orientation.
struct AngleCase {
    std::string name;
    float from;
    float to;
    engine::RotateMode mode;
    float halfway;
};
void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.name; }

class TweenRotation : public TweenTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(TweenRotation, TurnsTheRequestedWayAndEndsOnTheGivenAngle) {
    const AngleCase& c = GetParam();
    Object& obj = Object::create("o");
    obj.transform().setLocalRotationZ(c.from);
    Tweens::localRotateZ(obj, c.to, 0.4f, c.mode).setEase(Ease::Linear);
    run(0.2);
    // The small offset lifts a result just below a full turn past it, so that 359.9999 wraps to
    // nearly 0 and not to nearly 360.
    EXPECT_NEAR(engine::math::wrapDegrees(obj.transform().localRotationZ() + 1e-3f), c.halfway, 1e-2);
    run(0.2);
    // The angle must read as it was given: turning from 10 to 350 the short way passes 0 but ends
    // on 350, not on -10.
    EXPECT_FLOAT_EQ(obj.transform().localRotationZ(), c.to);
}

// From 350 to 10 the short way is +20, halfway at 360, which wraps to 0. From 0 to 270 it is -90,
// halfway at -45, which is 315; Full turns the whole 270 and passes 135.
INSTANTIATE_TEST_SUITE_P(
    Tweens, TweenRotation,
    ::testing::Values(AngleCase{"ShortestAcrossZero", 350.f, 10.f, engine::RotateMode::Shortest, 0.f},
                      AngleCase{"ShortestBackAcrossZero", 10.f, 350.f, engine::RotateMode::Shortest, 0.f},
                      AngleCase{"ShortestTakesTheOtherWay", 0.f, 270.f, engine::RotateMode::Shortest, 315.f},
                      AngleCase{"FullAsGiven", 0.f, 270.f, engine::RotateMode::Full, 135.f}),
    [](const ::testing::TestParamInfo<AngleCase>& tp) { return tp.param.name; });

TEST_F(TweenTest, IntCountUpRoundsAndLandsExactlyOnTheEnd) {
    std::vector<int> shown;
    engine::Time::setTimeScale(0.f);
    Tweens::value(0, 1234, 1.f, [&](int v) { shown.push_back(v); }).setUpdate(TimeBase::Unscaled);
    run(1.0, 1.0 / 60.0);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 1234);
    // Repeated numbers are allowed, but the count must never step back.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));

    int rounded = -1;
    Tweens::value(0, 3, 1.f, [&](int v) { rounded = v; }).setEase(Ease::Linear).setUpdate(TimeBase::Unscaled);
    run(0.5);
    // Half of 3 is 1.5, which rounds to 2, whereas truncation would give 1.
    EXPECT_EQ(rounded, 2);
}

// Stands in for the UI and render components that add their factories over to().
class Panel final : public engine::Component {
public:
    engine::Color tint = engine::Color::white();
    engine::Vec2 anchored{};
};

TEST_F(TweenTest, GenericToDrivesComponentValuesOfEachKind) {
    Object& obj = Object::create("o");
    auto& gauge = obj.addComponent<tween_test::Gauge>();
    auto& panel = obj.addComponent<Panel>();
    // The end value is an int while getter and setter use float, so this also covers mixed
    // argument types.
    Tweens::to([&gauge] { return gauge.level; }, [&gauge](float v) { gauge.set(v); }, 1, 0.5f, gauge);
    Tweens::to([&panel] { return panel.tint.a; }, [&panel](float a) { panel.tint = panel.tint.withAlpha(a); }, 0.f,
               0.5f, panel);
    // Writes the same tint as the alpha tween above. The 0.6 s delay lets that one finish at 0.5 s
    // first, so the two never compete.
    Tweens::to([&panel] { return panel.tint; }, [&panel](engine::Color c) { panel.tint = c; },
               engine::Color{0.f, 0.5f, 1.f, 1.f}, 1.f, panel)
        .setDelay(0.6f);
    // Passes the target as a pointer, where the calls above pass a reference.
    Tweens::to([&panel] { return panel.anchored; }, [&panel](engine::Vec2 p) { panel.anchored = p; },
               engine::Vec2{240.f, 0.f}, 0.1f, &panel)
        .setEase(Ease::Linear);
    run(0.5);
    EXPECT_FLOAT_EQ(gauge.level, 1.f);
    EXPECT_FLOAT_EQ(panel.tint.a, 0.f);
    EXPECT_EQ(panel.anchored, (engine::Vec2{240.f, 0.f}));
    // The colour tween ends at 0.6 + 1.0 = 1.6 s, within the 2 s run in total.
    run(1.5);
    EXPECT_EQ(panel.tint, (engine::Color{0.f, 0.5f, 1.f, 1.f}));
}

} // namespace
