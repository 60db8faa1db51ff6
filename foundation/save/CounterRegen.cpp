/*
 * Counts periods against a due time, nextTime_, which CreateNewTime also writes to the preference
 * store under stringNextKey_. InitCounter sets the key and period, restores or creates the due
 * time and starts Regen, the routine that passes finished periods to the callback through Report.
 * InitCounter has to run first, because the other methods work with its key and period.
 */
#include "foundation/save/CounterRegen.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/helpers/Yielders.h"
#include "foundation/save/DateTimeText.h"
#include "foundation/save/PlayerPrefsX.h"

#include <climits>
#include <cmath>

namespace {

engine::DateTime deviceNow() { return engine::Clocks::device().now(); }

} // namespace

CounterRegen& CounterRegen::MakeCounter() { return engine::Object::create("CounterRegen").addComponent<CounterRegen>(); }

CounterRegen& CounterRegen::CreateACounter(const std::string& key, engine::TimeSpan theTimeSpan, OnDone onDone,
                                           engine::Transform* parent) {
    CounterRegen& counter = MakeCounter();
    if (parent) counter.transform().setParent(parent, false);
    counter.InitCounter(key, theTimeSpan, std::move(onDone));
    return counter;
}

void CounterRegen::InitCounter(const std::string& key, engine::TimeSpan theTimeSpan, OnDone onDone) {
    stringNextKey_ = key;
    defaultSpan_ = theTimeSpan;
    if (onDone) delegateOnDone_ = std::move(onDone);
    engine::Prefs& store = engine::Prefs::instance();
    std::optional<engine::DateTime> stored;
    if (store.hasKey(key)) {
        const std::string text = store.getString(key);
        stored = DateTimeText::parse(text);
        // A date before the Unix epoch parses but is treated as unreadable, since it would
        // otherwise be paid out as decades of missed periods.
        if (stored && stored->ticks < engine::DateTime::UnixEpochTicks) stored.reset();
        if (!stored) engine::Log::error("save: \"", key, "\" holds \"", text, "\", which is no date; starting a fresh period");
    }
    if (stored) {
        nextTime_ = *stored;
    } else {
        CreateNewTime({});
    }
    StartRegen();
}

void CounterRegen::CreateNewTime(engine::TimeSpan countingSpan) {
    // Time already counted shortens the wait: with a period of 300 s and 40 s counted, the unit is
    // due in 260 s.
    nextTime_ = deviceNow() + (defaultSpan_ - countingSpan);
    PlayerPrefsX::SetDateTime(stringNextKey_, nextTime_, false);
}

void CounterRegen::ResetTimeSpan() { ResetTimeSpan({}); }

void CounterRegen::ResetTimeSpan(engine::TimeSpan countedSpan) {
    CreateNewTime(countedSpan);
    // A running routine is still waiting for the old due time, so it has to start over to measure
    // the new one.
    if (coRegen_) StartRegen();
}

engine::TimeSpan CounterRegen::DeltaTimeSpan() const { return nextTime_ - deviceNow(); }

void CounterRegen::onApplicationPause(bool paused) {
    // The restart drops the wait in progress and measures the time left against the device clock
    // again.
    if (!paused && coRegen_) StartRegen();
}

void CounterRegen::StartRegen() {
    // The old routine stops first, or two of them would grant units for the same due time.
    stopRoutine(coRegen_);
    coRegen_ = startRoutine(Regen());
}

int CounterRegen::PeriodSeconds() const {
    const double seconds = std::trunc(defaultSpan_.totalSeconds());
    // The cap keeps the conversion to int in range. The result is never 0, which Regen relies on
    // when it divides by it.
    if (seconds >= 1.0) return seconds >= INT_MAX ? INT_MAX : static_cast<int>(seconds);
    engine::Log::error("CounterRegen \"", stringNextKey_, "\": a period of ", defaultSpan_.totalSeconds(),
                       " s is too short; counting whole seconds");
    return 1;
}

void CounterRegen::Report(int amount, bool isDoneInGame) {
    if (delegateOnDone_) delegateOnDone_(amount, isDoneInGame);
}

engine::Routine CounterRegen::Regen() {
    // The first report comes a frame later at the earliest, so the callback never runs inside
    // InitCounter, even when units are overdue.
    co_await engine::Wait::nextFrame();
    for (;;) {
        const int period = PeriodSeconds();
        double remaining = DeltaTimeSpan().totalSeconds();
        while (remaining < 0.0) {
            const double late = std::trunc(std::fabs(remaining));
            // One unit for the missed due time and one for each full period since. With a period
            // of 300 s and 730 s late, that is 2 + 1 = 3 units, and the remainder of 130 s counts
            // towards the next, due in 170 s.
            const double periods = std::trunc(late / period) + 1.0;
            const int units = periods >= INT_MAX ? INT_MAX : static_cast<int>(periods);
            CreateNewTime(engine::TimeSpan::fromSeconds(std::fmod(late, period)));
            Report(units, false);
            remaining = DeltaTimeSpan().totalSeconds();
        }
        // This also catches a period shortened by ChangeDefaultSpan: with 500 s left and a new
        // period of 300 s, the wait becomes 300 s.
        if (remaining > defaultSpan_.totalSeconds()) {
            engine::Log::warning("CounterRegen \"", stringNextKey_, "\": due ", remaining,
                                 " s from now, more than one period: the device clock was set back; starting a fresh period");
            CreateNewTime({});
            remaining = DeltaTimeSpan().totalSeconds();
        }
        co_await Yielders::Get(static_cast<float>(std::trunc(remaining)));
        // The new due time is stored before the unit is granted, so a run killed in between
        // can never grant the same unit again at the next start.
        CreateNewTime({});
        Report(1, true);
    }
}
