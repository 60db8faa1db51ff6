/*
 * Pins down the order and timing of an AnimationState's callbacks. A table of scenarios is played
 * with a journal attached and the whole journal compared; the single tests after it cover what a
 * journal can't show, such as track times, event payloads, warnings and empty tracks. All of them
 * run on the shared timing skeleton, whose event times explain the expected values.
 */
#include "AnimTestData.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Lines = std::vector<std::string>;

struct Scenario {
    // Becomes part of the test's name, so it must be unique in the table and consist of letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    // May run updates of its own, whose callbacks count toward `expected` too.
    std::function<void(AnimationState&)> setUp;
    // Seconds for each update made after the set-up, in order.
    std::vector<float> deltas;
    Lines expected;
};

class CallbackOrder : public ::testing::TestWithParam<Scenario> {};

TEST_P(CallbackOrder, JournalMatches) {
    const Scenario& scenario = GetParam();
    AnimationState state(anim_test::timingData());
    // Hooked before the set-up, so that callbacks raised there are recorded as well.
    anim_test::Journal journal(state);
    scenario.setUp(state);
    for (float delta : scenario.deltas) state.update(delta);
    EXPECT_EQ(journal.lines, scenario.expected);
}

// An event is reported when its time is reached, however long the update. In the 2.6 s case two
// loops complete, at 1 and 2, and the third gets to "a" at 2.25 but not to "b" at 2.75.
const Scenario kScenarios[] = {
    {"LoopOverTwoFrames", [](AnimationState& s) { s.setAnimation(0, "loop", true); }, {0.5f, 0.5f},
     {"start:loop", "event:loop:a", "event:loop:b", "complete:loop"}},
    {"OneFrameSpansThreeLoops", [](AnimationState& s) { s.setAnimation(0, "loop", true); }, {2.6f},
     {"start:loop", "event:loop:a", "event:loop:b", "complete:loop", "event:loop:a", "event:loop:b", "complete:loop",
      "event:loop:a"}},
    {"OneShotCompletesOnceWithItsEndEvent", [](AnimationState& s) { s.setAnimation(0, "once", false); }, {1.f, 1.f, 1.f},
     {"start:once", "event:once:hit", "event:once:last", "complete:once"}},
    {"OneShotLandingExactlyOnItsEnd", [](AnimationState& s) { s.setAnimation(0, "once", false); }, {0.25f, 0.25f, 0.25f},
     {"start:once", "event:once:hit", "event:once:last", "complete:once"}},
    {"EventAtZeroFiresOnTheFirstAdvance", [](AnimationState& s) { s.setAnimation(0, "first", true); }, {0.f, 0.1f, 1.f},
     {"start:first", "event:first:zero", "complete:first", "event:first:zero"}},
    {"QueuedAfterOneShot",
     [](AnimationState& s) {
         s.setAnimation(0, "once", false);
         // Delay 0 means the end of the entry before: "next" starts at 0.5 and receives the
         // remaining 0.2 s, enough for "n" at 0.1.
         s.addAnimation(0, "next", true, 0.f);
     },
     {0.7f},
     {"start:once", "event:once:hit", "event:once:last", "complete:once", "interrupt:once", "end:once", "start:next",
      "event:next:n"}},
    {"QueuedAfterLoopWaitsForTheLoopEnd",
     [](AnimationState& s) {
         s.setAnimation(0, "loop", true);
         // After a looping entry, delay 0 waits for the end of the running loop. The updates add
         // up to 1.3, so "next" takes over at 1.0 with 0.3 s to play.
         s.addAnimation(0, "next", true, 0.f);
     },
     {0.3f, 1.f},
     {"start:loop", "event:loop:a", "event:loop:b", "complete:loop", "interrupt:loop", "end:loop", "start:next",
      "event:next:n"}},
    {"PositiveDelayCountsFromThePreviousStart",
     [](AnimationState& s) {
         s.setAnimation(0, "loop", true);
         // "next" takes over at 0.5 without waiting for the loop to finish, so "b" at 0.75 and the
         // completion are missing.
         s.addAnimation(0, "next", false, 0.5f);
     },
     {0.7f},
     {"start:loop", "event:loop:a", "interrupt:loop", "end:loop", "start:next", "event:next:n"}},
    {"NegativeDelayLeavesBeforeTheEnd",
     [](AnimationState& s) {
         s.setAnimation(0, "loop", true);
         // Counts back from the loop's end: 1 - 0.25 = 0.75. That is also the time of "b", which
         // is not reported, since the change comes first. At 0.8 "next" is 0.05 s in, short of
         // "n".
         s.addAnimation(0, "next", false, -0.25f);
     },
     {0.8f},
     {"start:loop", "event:loop:a", "interrupt:loop", "end:loop", "start:next"}},
    {"ChainRunsInOneLongFrame",
     [](AnimationState& s) {
         s.setAnimation(0, "once", false);
         s.addAnimation(0, "next", false, 0.f);
         // The leftover is handed down the chain: "once" takes 0.5 s and "next" 1 s, leaving 0.5 s
         // of the loop, which passes "a" but not "b".
         s.addAnimation(0, "loop", true, 0.f);
     },
     {2.f},
     {"start:once", "event:once:hit", "event:once:last", "complete:once", "interrupt:once", "end:once", "start:next",
      "event:next:n", "complete:next", "interrupt:next", "end:next", "start:loop", "event:loop:a"}},
    {"SetReplacesAndTheNewStartsAtTheNextUpdate",
     [](AnimationState& s) {
         s.setAnimation(0, "loop", true);
         // This update lets the loop start; without it the replacement would end it with no
         // interrupt, as in the next scenario.
         s.update(0.1f);
         s.setAnimation(0, "once", false);
     },
     {0.1f},
     {"start:loop", "interrupt:loop", "end:loop", "start:once"}},
    {"SetTwiceBeforeAnyUpdateEndsTheFirstWithoutInterrupt",
     [](AnimationState& s) {
         s.setAnimation(0, "loop", true);
         s.setAnimation(0, "once", false);
     },
     {0.1f},
     {"end:loop", "start:once"}},
    {"ClearEndsCurrentThenQueued",
     [](AnimationState& s) {
         s.setAnimation(0, "loop", true);
         s.addAnimation(0, "next", true, 0.f);
         s.update(0.1f);
         // Clearing ends the entries without an interrupt, and the queued one gets its end
         // although it has not started.
         s.clearTrack(0);
     },
     {0.5f},
     {"start:loop", "end:loop", "end:next"}},
    {"EmptyAnimationCompletesAtOnce", [](AnimationState& s) { s.setEmptyAnimation(0, 0.f); }, {0.1f, 0.1f},
     {"start:<empty>", "complete:<empty>"}},
    {"AddOnAnEmptyTrackPlaysAtOnce", [](AnimationState& s) { s.addAnimation(0, "once", false, 5.f); }, {0.3f},
     {"start:once", "event:once:hit"}},
    {"TracksAdvanceInIndexOrder",
     [](AnimationState& s) {
         // Track 1 is set first on purpose: the journal must follow the track index, not the order
         // of the calls.
         s.setAnimation(1, "next", false);
         s.setAnimation(0, "once", false);
     },
     {0.3f},
     {"start:once", "event:once:hit", "start:next", "event:next:n"}},
    {"StateTimeScaleZeroFreezes",
     [](AnimationState& s) {
         s.setAnimation(0, "loop", true);
         // With no time passing the start is still reported, but no event is.
         s.setTimeScale(0.f);
     },
     {5.f},
     {"start:loop"}},
    {"EntryTimeScaleSpeedsOneEntry",
     [](AnimationState& s) { s.setAnimation(0, "loop", true)->setTimeScale(2.f); },
     {0.3f},
     {"start:loop", "event:loop:a"}},
};

INSTANTIATE_TEST_SUITE_P(AnimationState, CallbackOrder, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& tp) { return std::string(tp.param.name); });

TEST(AnimationState, LongFrameCarriesLeftoverTimeIntoTheQueuedEntry) {
    AnimationState state(anim_test::timingData());
    state.setAnimation(0, "once", false);
    TrackEntry* next = state.addAnimation(0, "next", true, 0.f);
    state.update(0.8f);
    ASSERT_EQ(state.getCurrent(0), next);
    // 0.8 - 0.5 = 0.3 s is left for the queued entry.
    EXPECT_NEAR(next->trackTime(), 0.3f, 1e-5f);
}

TEST(AnimationState, WritingTrackTimeSkipsTheEventsInBetween) {
    AnimationState state(anim_test::timingData());
    anim_test::Journal journal(state);
    TrackEntry* entry = state.setAnimation(0, "loop", true);
    state.update(0.1f);
    // The jump from 0.1 to 0.9 passes "a" and "b" silently. The later updates lead to 1.05, which
    // completes the loop and leaves 0.05 in the next one.
    entry->setTrackTime(0.9f);
    state.update(0.05f);
    EXPECT_NEAR(entry->trackTime(), 0.95f, 1e-5f);
    state.update(0.1f);
    EXPECT_EQ(journal.lines, (Lines{"start:loop", "complete:loop"}));
    EXPECT_NEAR(entry->animationTime(), 0.05f, 1e-5f);
}

TEST(AnimationState, WritingTrackTimeFromACallbackStopsThatEntryForTheFrame) {
    AnimationState state(anim_test::timingData());
    anim_test::Journal journal(state);
    TrackEntry* entry = state.setAnimation(0, "loop", true);
    int rewinds = 0;
    entry->onEvent.add(&rewinds, [&](TrackEntry& e, const Event& ev) {
        // Rewinds on the first "a" alone; otherwise the second update would be cut short there too
        // and not reach "b".
        if (ev.name == "a" && rewinds++ == 0) e.setTrackTime(0.f);
    });
    state.update(0.5f);
    // The quarter second left after "a" is dropped rather than played from the new time.
    EXPECT_EQ(entry->trackTime(), 0.f);
    state.update(0.8f);
    EXPECT_EQ(journal.lines, (Lines{"start:loop", "event:loop:a", "event:loop:a", "event:loop:b"}));
}

TEST(AnimationState, EventPayloadReachesListeners) {
    AnimationState state(anim_test::timingData());
    std::vector<Event> seen;
    state.onEvent.add(&seen, [&](TrackEntry&, const Event& e) { seen.push_back(e); });
    state.setAnimation(0, "next", false);
    state.update(0.2f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, "n");
    EXPECT_EQ(seen[0].intValue, 7);
    EXPECT_FLOAT_EQ(seen[0].floatValue, 2.5f);
    EXPECT_EQ(seen[0].stringValue, "s");
    // This is the event's own time in the animation, not the 0.2 s the track has reached.
    EXPECT_FLOAT_EQ(seen[0].time, 0.1f);
}

TEST(AnimationState, EntryListenersHearBeforeStateListeners) {
    AnimationState state(anim_test::timingData());
    Lines order;
    state.onComplete.add(&order, [&](TrackEntry&) { order.push_back("state"); });
    TrackEntry* entry = state.setAnimation(0, "once", false);
    entry->onComplete.add(&order, [&](TrackEntry&) { order.push_back("entry"); });
    // Added after setAnimation() and still heard, because the start is reported by the next
    // update. The entry's completion listener also comes first although the state's was registered
    // before it.
    entry->onStart.add(&order, [&](TrackEntry&) { order.push_back("entry start"); });
    state.update(1.f);
    EXPECT_EQ(order, (Lines{"entry start", "entry", "state"}));
}

TEST(AnimationState, UnknownAnimationWarnsAndChangesNothing) {
    AnimationState state(anim_test::timingData());
    TrackEntry* current = state.setAnimation(0, "loop", true);
    LogCapture log;
    EXPECT_EQ(state.setAnimation(0, "missing", true), nullptr);
    EXPECT_EQ(state.addAnimation(0, "missing", true, 0.f), nullptr);
    // A negative track index is refused in the same way, which makes the third of the warnings
    // counted below.
    EXPECT_EQ(state.setAnimation(-1, "loop", true), nullptr);
    EXPECT_EQ(state.getCurrent(0), current);
    // The failed add must not leave anything queued behind the playing entry.
    EXPECT_EQ(current->next(), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "missing"));
    EXPECT_EQ(log.count(LogLevel::Warning), 3);
}

TEST(AnimationState, CurrentEntryReportsItsAnimation) {
    AnimationState state(anim_test::timingData());
    EXPECT_EQ(state.getCurrent(0), nullptr);
    TrackEntry* entry = state.setAnimation(0, "once", false);
    EXPECT_EQ(entry->animationName(), "once");
    EXPECT_FLOAT_EQ(entry->animationEnd(), 0.5f);
    EXPECT_FALSE(entry->loop());
    EXPECT_FALSE(entry->isComplete());
    state.update(0.6f);
    EXPECT_TRUE(entry->isComplete());
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.6f);
    // Track time runs on past the end, to 0.6, while the animation time of a one-shot stays at its
    // end of 0.5.
    EXPECT_FLOAT_EQ(entry->animationTime(), 0.5f);
}

TEST(AnimationState, EmptyAnimationsOnEveryTrack) {
    AnimationState state(anim_test::timingData());
    state.setAnimation(0, "loop", true);
    state.setAnimation(2, "next", true);
    state.setEmptyAnimations(0.f);
    ASSERT_NE(state.getCurrent(0), nullptr);
    EXPECT_TRUE(state.getCurrent(0)->isEmptyAnimation());
    // Track 1 lies between two used tracks but has nothing playing, so it must not be given an
    // empty animation.
    EXPECT_EQ(state.getCurrent(1), nullptr);
    EXPECT_TRUE(state.getCurrent(2)->isEmptyAnimation());
}

} // namespace
} // namespace engine
