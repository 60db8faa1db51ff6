/*
 * Plays one sequence of tweens, an interval and callbacks on two objects, and checks values, order
 * and timing at chosen moments. SetUp builds the sequence, and its callbacks write stamped entries
 * to the fixture's journal. Tests then move to absolute points on the timeline with runTo and
 * compare transforms, the journal or the log. Further tests kill the sequence or one target's part
 * of it, and try to add tweens that it refuses.
 */
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenTestFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using engine::Ease;
using engine::Object;
using engine::Sequence;
using engine::TweenHandle;
using engine::Vec3;
namespace Tweens = engine::Tweens;
using tween_test::TweenTest;

namespace {

// a.x 0->10 over [0,1], a.y 0->4 over [0.25,0.75], a callback at 1.5, a.scale 1->2 over
// [1.5,2.5] joined by b.x 0->3 over [1.5,2.0]; the whole sequence after a 0.5 s delay.
class SequenceTest : public TweenTest {
protected:
    void SetUp() override {
        // Linear easing makes the expected values plain proportions of the elapsed time.
        auto linear = [](TweenHandle h) {
            h.setEase(Ease::Linear);
            return h;
        };
        seq = Tweens::sequence();
        // The interval is appended after the longest part so far, the x move ending at 1.0, so the
        // callback falls at 1.0 + 0.5 = 1.5 even though the inserted y move ends at 0.75.
        seq.append(linear(Tweens::moveX(a, 10.f, 1.f)).onComplete([this] { note("x done"); }))
            .insert(0.25f, linear(Tweens::moveY(a, 4.f, 0.5f)))
            .appendInterval(0.5f)
            .appendCallback([this] { note("callback"); })
            .append(linear(Tweens::scale(a, 2.f, 1.f)))
            .join(linear(Tweens::moveX(b, 3.f, 0.5f)).onComplete([this] { note("b done"); }));
        seq.setDelay(0.5f).onComplete([this] { note("sequence done"); });
    }
    // The stamp is engine time, which includes the 0.5 s delay, so an event at 1.5 on the timeline
    // is noted as 2.00.
    void note(const std::string& what) {
        char at[16];
        std::snprintf(at, sizeof at, " %.2f", engine::Time::time());
        journal.push_back(what + at);
    }
    // Seconds since the sequence's delay ended.
    void runTo(double t) { run(t + 0.5 - played); played = t + 0.5; }

    // These initialisers run after the base fixture has constructed the runtime and before SetUp
    // uses the objects.
    Object& a = Object::create("a");
    Object& b = Object::create("b");
    Sequence seq;
    // Seconds run so far, delay included. After runTo(0.5) it is 1.0, so runTo(1.75) runs 2.25 -
    // 1.0 = 1.25 more. Times passed to runTo must not go backwards.
    double played = 0.0;
};

TEST_F(SequenceTest, PlaysItsTimeline) {
    runTo(0.5);
    EXPECT_NEAR(a.transform().position().x, 5.f, 1e-3);
    // The y move is halfway: (0.5 - 0.25) / 0.5 of 4 is 2.
    EXPECT_NEAR(a.transform().position().y, 2.f, 1e-3);
    // One second has been run, but elapsed() leaves out the delay.
    EXPECT_FLOAT_EQ(seq.elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(seq.duration(), 2.5f);
    runTo(1.75);
    EXPECT_FLOAT_EQ(a.transform().position().x, 10.f);
    EXPECT_FLOAT_EQ(a.transform().position().y, 4.f);
    // A quarter second past 1.5, the scale is 1 + 0.25 and b has covered half of its 3 units.
    EXPECT_NEAR(a.transform().localScale().x, 1.25f, 1e-3);
    EXPECT_NEAR(b.transform().position().x, 1.5f, 1e-3);
    runTo(2.5);
    EXPECT_EQ(a.transform().localScale(), Vec3(2.f, 2.f, 2.f));
    EXPECT_FALSE(seq.isActive());
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal, (std::vector<std::string>{"x done 1.50", "callback 2.00", "b done 2.50", "sequence done 3.00"}));
}

TEST_F(SequenceTest, KillWithCompleteRunsWhatIsLeftInOrder) {
    runTo(0.5);
    seq.kill(true);
    EXPECT_FLOAT_EQ(a.transform().position().x, 10.f);
    EXPECT_FLOAT_EQ(a.transform().position().y, 4.f);
    EXPECT_EQ(a.transform().localScale(), Vec3(2.f, 2.f, 2.f));
    EXPECT_FLOAT_EQ(b.transform().position().x, 3.f);
    // An assertion, not an expectation, because the lines below index the journal and must not run
    // when it is short.
    ASSERT_EQ(journal.size(), 4u);
    // A match at position 0 means "starts with"; the time stamp is left unchecked.
    EXPECT_EQ(journal[0].rfind("x done", 0), 0u);
    EXPECT_EQ(journal[3].rfind("sequence done", 0), 0u);
}

TEST_F(SequenceTest, KillAllOfATargetStopsItsTweensInsideAndTheRestPlaysOn) {
    runTo(1.0);
    // The tween on b is not due until 1.5, yet it is found inside the sequence and counted.
    EXPECT_EQ(Tweens::killAll(b), 1);
    runTo(2.5);
    EXPECT_EQ(b.transform().position().x, 0.f);
    EXPECT_EQ(a.transform().localScale(), Vec3(2.f, 2.f, 2.f));
    EXPECT_EQ(journal.back().rfind("sequence done", 0), 0u);
}

TEST_F(SequenceTest, ContentsAreFixedOnceItPlays) {
    engine::LogCapture log;
    runTo(0.1);
    TweenHandle late = Tweens::moveY(b, 1.f, 0.1f);
    seq.append(late).setLoops(2);
    // One warning for the refused append and one for the refused setLoops.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
    EXPECT_FLOAT_EQ(seq.duration(), 2.5f);
    // The refused tween still plays by itself and finishes its 0.1 s in two frames.
    run(0.1);
    EXPECT_FLOAT_EQ(b.transform().position().y, 1.f);
}

TEST_F(TweenTest, EndlessOrStartedTweensStayOutOfASequence) {
    engine::LogCapture log;
    Object& obj = Object::create("o");
    TweenHandle started = Tweens::moveX(obj, 1.f, 1.f);
    // A single frame is enough for the tween to count as started.
    runtime.stepFrame(kFrame);
    TweenHandle endless = Tweens::moveY(obj, 1.f, 1.f).setLoops(-1);
    Sequence seq = Tweens::sequence();
    seq.append(endless).append(started);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
    // Both tweens were turned away, so the sequence is empty and ends, while they go on running by
    // themselves.
    EXPECT_FLOAT_EQ(seq.duration(), 0.f);
    run(0.5);
    EXPECT_FALSE(seq.isActive());
    EXPECT_TRUE(endless.isActive());
    EXPECT_TRUE(started.isActive());
    EXPECT_GT(obj.transform().position().y, 0.f);
}

} // namespace
