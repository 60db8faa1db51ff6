/*
 * Checks how clips are played at three levels: Animator with named states and transitions,
 * LegacyAnimation with clips started by name, and ClipPlayer stepped directly. The clips come
 * mostly from one helper whose curve writes the played fraction into a local float, so a test can
 * read progress without any real property. Component tests create an object under a Runtime, add
 * states or clips, then run a counted number of frames and look at state, value and fired events.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// 1/60 s frames; clips below are whole numbers of frames long so ends land on a frame.
constexpr float kFrame = 1.f / 60.f;

// The curve runs from 0 to 1 over the duration, so target shows the fraction played: frame 3 of a
// 6-frame clip gives 0.5. The lambda keeps a reference, so target must outlive every use of the
// clip.
AnimationClip scaleClip(float& target, float duration, bool loop) {
    AnimationClip clip;
    clip.duration = duration;
    clip.loop = loop;
    clip.addCurve([&target](float v) { target = v; }, {{0.f, 0.f}, {duration, 1.f}});
    return clip;
}

TEST(Animator, PlaysTheDefaultStateOnEnableAndFiresTheClipEndEvent) {
    std::vector<std::string> journal;
    float scale = -1.f;
    Runtime runtime;
    Object& banner = Object::create("banner");
    // Kept inactive while the states are added, so that activating it later is what starts the
    // first state.
    banner.setActive(false);
    auto& animator = banner.addComponent<Animator>();
    AnimationClip show = scaleClip(scale, 10 * kFrame, false);
    show.addEvent(5 * kFrame, [&] { journal.push_back("half"); });
    // The handler deactivates the object that is playing the clip, so the animator has to cope
    // with being switched off from inside its own event.
    show.addEndEvent([&] {
        journal.push_back("end");
        banner.setActive(false);
    });
    animator.addState("Show", std::move(show));
    animator.addState("Idle", scaleClip(scale, 1.f, true));

    banner.setActive(true);
    EXPECT_EQ(animator.currentState(), "Show");
    EXPECT_EQ(scale, 0.f) << "posed at once";
    // Six frames pass the event at frame 5 but not the end at frame 10, and 6 / 10 gives the
    // normalized time of 0.6.
    runtime.runFrames(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"half"}));
    EXPECT_NEAR(animator.normalizedTime(), 0.6f, 1e-4f);
    // The total of 16 frames goes well past the end, yet "end" is logged once and both the curve
    // value and the normalized time hold at 1.
    runtime.runFrames(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"half", "end"}));
    EXPECT_FALSE(banner.activeSelf());
    EXPECT_FLOAT_EQ(scale, 1.f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1.f);
}

// One row is a transition, an action taken before the first frame, the number of frames to run and
// the state expected after them.
struct TransitionCase {
    const char* name;
    Animator::Transition transition;
    std::function<void(Animator&)> act;
    int frames;
    const char* expectedState;
};

class AnimatorTransitions : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(AnimatorTransitions, MoveBetweenStates) {
    const TransitionCase& c = GetParam();
    float value = 0.f;
    Runtime runtime;
    auto& animator = Object::create("chest").addComponent<Animator>();
    animator.addState("Normal", scaleClip(value, 10 * kFrame, false));
    animator.addState("Ready", scaleClip(value, 1.f, true));
    animator.addTransition(c.transition);
    animator.play("Normal");
    // The action comes after "Normal" has started and before any frame, so a trigger or bool is
    // already set when the first update looks at the transition.
    c.act(animator);
    runtime.runFrames(c.frames);
    EXPECT_EQ(animator.currentState(), c.expectedState);
}

// "Normal" lasts 10 frames, and the frame counts are chosen around that. ClipEnd runs 11 to get
// past the end and BeforeClipEnd stops at 5. NoTrigger runs 20 to show that reaching the end does
// not stand in for a missing trigger.
INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorTransitions,
    ::testing::Values(
        TransitionCase{"Trigger", {"Normal", "Ready", "Open", "", true, false}, [](Animator& a) { a.setTrigger("Open"); }, 1, "Ready"},
        TransitionCase{"NoTrigger", {"Normal", "Ready", "Open", "", true, false}, [](Animator&) {}, 20, "Normal"},
        TransitionCase{"Bool", {"", "Ready", "", "Moving", true, false}, [](Animator& a) { a.setBool("Moving", true); }, 1, "Ready"},
        TransitionCase{"BoolUnset", {"", "Ready", "", "Moving", true, false}, [](Animator&) {}, 1, "Normal"},
        TransitionCase{"ClipEnd", {"Normal", "Ready", "", "", true, true}, [](Animator&) {}, 11, "Ready"},
        TransitionCase{"BeforeClipEnd", {"Normal", "Ready", "", "", true, true}, [](Animator&) {}, 5, "Normal"},
        TransitionCase{"PlayByName", {}, [](Animator& a) { a.play("Ready"); }, 1, "Ready"}),
    [](const ::testing::TestParamInfo<TransitionCase>& tp) { return std::string(tp.param.name); });

TEST(Animator, UnknownStateWarnsAndKeepsTheCurrent) {
    Runtime runtime;
    float value = 0.f;
    auto& animator = Object::create("combo").addComponent<Animator>();
    animator.addState("Combo", scaleClip(value, 1.f, false));
    // Capturing starts before the call so that its warning is recorded.
    LogCapture log;
    EXPECT_FALSE(animator.play("Kombo"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Kombo"));
    EXPECT_EQ(animator.currentState(), "Combo");
}

// The two states lead to each other on the same trigger. It is set once, so it pays for one move,
// from A to B, and B has no trigger left to go back with.
TEST(Animator, TriggerIsConsumedByTheTransitionThatUsesIt) {
    Runtime runtime;
    float value = 0.f;
    auto& animator = Object::create("hand").addComponent<Animator>();
    animator.addState("A", scaleClip(value, 1.f, true));
    animator.addState("B", scaleClip(value, 1.f, true));
    animator.addTransition({"A", "B", "Click", "", true, false});
    animator.addTransition({"B", "A", "Click", "", true, false});
    animator.setTrigger("Click");
    runtime.runFrames(3);
    EXPECT_EQ(animator.currentState(), "B");
}

TEST(LegacyAnimation, PlaysClipsByNameAndReportsLengths) {
    float alpha = -1.f;
    std::vector<std::string> ends;
    Runtime runtime;
    auto& animation = Object::create("popup").addComponent<LegacyAnimation>();
    AnimationClip show = scaleClip(alpha, 6 * kFrame, false);
    show.addEndEvent([&] { ends.push_back("Show"); });
    animation.addClip(std::move(show), "Show");
    animation.addClip(scaleClip(alpha, 0.25f, false), "Hide");

    EXPECT_TRUE(animation.hasClip("Show"));
    EXPECT_FALSE(animation.hasClip("Spin"));
    EXPECT_FLOAT_EQ(animation.getClipLength("Hide"), 0.25f);
    EXPECT_FALSE(animation.isPlaying());

    ASSERT_TRUE(animation.play("Show"));
    EXPECT_TRUE(animation.isPlaying("Show"));
    EXPECT_FALSE(animation.isPlaying("Hide"));
    runtime.runFrames(3);
    EXPECT_NEAR(alpha, 0.5f, 1e-4f);
    // Seven frames in all take the 6-frame clip past its end: it stops, the curve stays at its
    // last value and the end event has fired once.
    runtime.runFrames(4);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_FLOAT_EQ(alpha, 1.f);
    EXPECT_EQ(ends, (std::vector<std::string>{"Show"}));

    // Capturing starts here, after the hasClip("Spin") query, so the two warnings counted come
    // from play and getClipLength. The unknown clip reports a length of 0.
    LogCapture log;
    EXPECT_FALSE(animation.play("Spin"));
    EXPECT_FLOAT_EQ(animation.getClipLength("Spin"), 0.f);
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
}

// One step of 2.75 s over a 1 s loop ends two passes and leaves 0.75 s of a third. The events must
// come in playing order: 0.5 and 1 for each full pass, then 0.5 again, as the third pass has not
// reached its end.
TEST(ClipPlayer, LongStepFiresEveryLoopsEvents) {
    std::vector<float> at;
    AnimationClip clip;
    clip.duration = 1.f;
    clip.loop = true;
    clip.addEvent(0.5f, [&] { at.push_back(0.5f); });
    clip.addEndEvent([&] { at.push_back(1.f); });
    ClipPlayer player;
    player.play(clip);
    const ClipPlayer::Step step = player.advance(2.75);
    EXPECT_EQ(step.passesEnded, 2);
    EXPECT_EQ(at, (std::vector<float>{0.5f, 1.f, 0.5f, 1.f, 0.5f}));
}

} // namespace
} // namespace engine
