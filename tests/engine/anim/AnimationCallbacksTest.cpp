/*
 * Checks what happens when listeners change things while they are being called. The first tests
 * use the callback list alone; the others run an AnimationState and subscribe, replace, queue or
 * clear from inside its callbacks. Addresses of local variables serve as the keys under which
 * listeners are added and removed.
 */
#include "AnimTestData.h"

#include "engine/anim/AnimationCallbacks.h"
#include "engine/anim/AnimationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Removal takes effect within the running call, while an added listener waits for the next one.
// Call 1 reaches "first" and "third"; call 2 reaches "third" and then "late", which was appended
// behind it.
TEST(AnimationCallbacks, RemovingDuringACallSilencesListenersNotYetCalled) {
    AnimationCallbacks<int> callbacks;
    Lines calls;
    int first = 0, second = 0, third = 0, late = 0;
    callbacks.add(&first, [&](int v) {
        calls.push_back("first " + std::to_string(v));
        callbacks.remove(&first);  // itself
        callbacks.remove(&second); // one not yet called
        callbacks.add(&late, [&](int) { calls.push_back("late"); });
    });
    callbacks.add(&second, [&](int) { calls.push_back("second"); });
    callbacks.add(&third, [&](int) { calls.push_back("third"); });
    callbacks(1);
    callbacks(2);
    EXPECT_EQ(calls, (Lines{"first 1", "third", "third", "late"}));
}

// The same key may be registered twice, and each remove() takes off one registration. The count
// goes to 2, then to 3 with one left; the third remove() finds nothing and returns false.
TEST(AnimationCallbacks, DuplicatesAreCalledTwiceAndRemovedOneAtATime) {
    AnimationCallbacks<> callbacks;
    int count = 0;
    auto bump = [&] { ++count; };
    callbacks.add(&count, bump);
    callbacks.add(&count, bump);
    callbacks();
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(callbacks.remove(&count));
    callbacks();
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(callbacks.remove(&count));
    EXPECT_FALSE(callbacks.remove(&count));
    EXPECT_TRUE(callbacks.empty());
}

TEST(AnimationStateCallbacks, ListenerUnsubscribingItselfAndAnotherDuringAnEvent) {
    AnimationState state(anim_test::timingData());
    Lines calls;
    int self = 0, other = 0;
    state.onEvent.add(&self, [&](TrackEntry&, const Event& e) {
        calls.push_back("self " + e.name);
        state.onEvent.remove(&self);
        state.onEvent.remove(&other);
    });
    state.onEvent.add(&other, [&](TrackEntry&, const Event& e) { calls.push_back("other " + e.name); });
    state.setAnimation(0, "loop", true);
    // One update passes both "a" at 0.25 and "b" at 0.75. The other listener must miss even "a",
    // as it is removed before its turn.
    state.update(1.f);
    EXPECT_EQ(calls, (Lines{"self a"}));
}

TEST(AnimationStateCallbacks, SettingAnAnimationInACompleteCallback) {
    AnimationState state(anim_test::timingData());
    anim_test::Journal journal(state);
    TrackEntry* next = nullptr;
    TrackEntry* once = state.setAnimation(0, "once", false);
    // The entry's own listener replaces the animation in the middle of the completion, yet the
    // journal shows "complete:once" before "interrupt:once": notices caused inside a callback wait
    // until the current one has been delivered.
    once->onComplete.add(&next, [&](TrackEntry&) { next = state.setAnimation(0, "next", false); });
    state.update(2.f);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(state.getCurrent(0), next);
    // "once" ends at 0.5, but the remaining 1.5 s is not passed on to an entry set from a
    // callback. It starts with the next update, whose 0.2 s reaches "n" at 0.1.
    EXPECT_EQ(next->trackTime(), 0.f);
    state.update(0.2f);
    EXPECT_EQ(journal.lines, (Lines{"start:once", "event:once:hit", "event:once:last", "complete:once", "interrupt:once",
                                    "end:once", "start:next", "event:next:n"}));
}

TEST(AnimationStateCallbacks, SettingTheSameTrackInAnEventStopsTheOldEntrysEvents) {
    AnimationState state(anim_test::timingData());
    anim_test::Journal journal(state);
    state.setAnimation(0, "loop", true);
    // The name check keeps the listener from replacing the animation again on events of "once".
    state.onEvent.add(&state, [&](TrackEntry& e, const Event&) {
        if (e.animationName() == "loop") state.setAnimation(0, "once", false);
    });
    // Three loops would fit into this update, but the entry is replaced at 0.25, so neither "b"
    // nor a completion is reported, and "once" doesn't start yet.
    state.update(3.f);
    EXPECT_EQ(journal.lines, (Lines{"start:loop", "event:loop:a", "interrupt:loop", "end:loop"}));
}

TEST(AnimationStateCallbacks, ClearingEverythingFromAnEndCallback) {
    AnimationState state(anim_test::timingData());
    anim_test::Journal journal(state);
    state.setAnimation(0, "once", false);
    state.addAnimation(0, "next", false, 0.f);
    state.setAnimation(1, "loop", true);
    // The interrupt comes when "once" gives way to "next" at 0.5. Clearing there ends "next" and
    // the loop on track 1 before either has started, so the journal has their ends without starts.
    state.onInterrupt.add(&state, [&](TrackEntry&) { state.clearTracks(); });
    state.update(1.f);
    EXPECT_EQ(state.getCurrent(0), nullptr);
    EXPECT_EQ(state.getCurrent(1), nullptr);
    // The interrupt's nested clear delivers its ends after the interrupt returns, in order.
    EXPECT_EQ(journal.lines, (Lines{"start:once", "event:once:hit", "event:once:last", "complete:once", "interrupt:once",
                                    "end:once", "end:next", "end:loop"}));
}

TEST(AnimationStateCallbacks, QueuingFromACompleteCallbackWaitsForTheNextLoop) {
    AnimationState state(anim_test::timingData());
    anim_test::Journal journal(state);
    state.setAnimation(0, "loop", true);
    bool queued = false;
    state.onComplete.add(&queued, [&](TrackEntry&) {
        if (!queued) state.addAnimation(0, "next", false, 0.f);
        queued = true;
    });
    // The first completion, at 1.0, queues "next" with delay 0. It then waits for the following
    // loop end at 2.0, so at 1.5 the loop still plays, and at 2.05 "next" has begun but not
    // reached its event at 0.1.
    state.update(1.5f);
    EXPECT_EQ(state.getCurrent(0)->animationName(), "loop");
    state.update(0.55f);
    EXPECT_EQ(state.getCurrent(0)->animationName(), "next");
    EXPECT_EQ(journal.lines, (Lines{"start:loop", "event:loop:a", "event:loop:b", "complete:loop", "event:loop:a",
                                    "event:loop:b", "complete:loop", "interrupt:loop", "end:loop", "start:next"}));
}

TEST(AnimationStateCallbacks, EndedEntryStaysReadableThroughItsEndCallback) {
    AnimationState state(anim_test::timingData());
    std::string endedName;
    float endedTime = -1.f;
    TrackEntry* entry = state.setAnimation(0, "loop", true);
    entry->onEnd.add(&endedName, [&](TrackEntry& e) {
        endedName = e.animationName();
        endedTime = e.trackTime();
    });
    state.update(0.4f);
    // Outside an update the end callback runs within this call, as the checks follow without
    // another update. The old entry must still give its name and its time of 0.4, and stay
    // readable afterwards.
    state.setAnimation(0, "once", false);
    EXPECT_EQ(endedName, "loop");
    EXPECT_FLOAT_EQ(endedTime, 0.4f);
    EXPECT_TRUE(entry->ended());
}

} // namespace
} // namespace engine
