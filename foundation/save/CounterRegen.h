#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeSpan.h"

#include <functional>
#include <string>

namespace engine {
class Transform;
}

// A period counter on the device clock: it reports how many periods have passed, also for
// the time the game was closed, since the next due time lives in the preference store.
// Its routine catches up late periods at once and keeps their rhythm, then waits out the
// rest of the current one in scaled game time. A due time further ahead than one period
// (the device clock was set back) starts a fresh period, so counting never stalls longer.
class CounterRegen final : public engine::Component {
public:
    using OnDone = std::function<void(int amountRegen, bool isDoneInGame)>;

    // A new counter object with InitCounter done, placed under parent (keeping its local
    // placement) when one is given.
    static CounterRegen& CreateACounter(const std::string& key, engine::TimeSpan theTimeSpan, OnDone onDone,
                                        engine::Transform* parent);
    // A new, uninitialised counter on an object of its own.
    static CounterRegen& MakeCounter();

    // Reads the due time from the store (a fresh period when absent or unreadable) and starts
    // counting. A callback that is not given leaves the current one.
    void InitCounter(const std::string& key, engine::TimeSpan theTimeSpan, OnDone onDone);
    // The next unit is due one period less countingSpan from now.
    void CreateNewTime(engine::TimeSpan countingSpan);
    // A fresh period from now (less counted), restarting the routine when it runs.
    void ResetTimeSpan();
    void ResetTimeSpan(engine::TimeSpan countedSpan);
    void ChangeDefaultSpan(engine::TimeSpan newTimeSpan) { defaultSpan_ = newTimeSpan; }
    // Time left to the due time; negative once it has passed.
    engine::TimeSpan DeltaTimeSpan() const;

    const std::string& stringNextKey() const { return stringNextKey_; }
    engine::TimeSpan defaultSpan() const { return defaultSpan_; }
    engine::DateTime nextTime() const { return nextTime_; }
    bool isCounting() const { return static_cast<bool>(coRegen_); }

    // Back from the background: the time spent away is caught up at once.
    void onApplicationPause(bool paused) override;

private:
    engine::Routine Regen();
    void StartRegen();
    // Whole seconds of the period, at least one.
    int PeriodSeconds() const;
    void Report(int amount, bool isDoneInGame);

    std::string stringNextKey_ = "cdfgvdfd";
    engine::TimeSpan defaultSpan_ = engine::TimeSpan::fromSeconds(1);
    engine::DateTime nextTime_;
    OnDone delegateOnDone_;
    engine::RoutineHandle coRegen_;
};
