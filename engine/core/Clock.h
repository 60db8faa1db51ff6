#pragma once

#include "engine/core/DateTime.h"

#include <chrono>
#include <memory>

namespace engine {

// A source of the current date and time. Game code asks Clocks for one instead of reading
// the system, so that tests can put a settable clock in its place.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

// The device's clock in local time, as the player has set it.
class SystemClock final : public Clock {
public:
    DateTime now() const override;
};

// Time that the player cannot move by changing the device clock: one UTC reading taken at the
// start, advanced by the monotonic clock. Read in local time, like the device clock, so that
// the two compare directly.
class TamperFreeClock final : public Clock {
public:
    // Starts from the device's UTC time, for when no trusted time source has answered.
    TamperFreeClock();
    // A local reading is converted to UTC; any other is taken as UTC.
    explicit TamperFreeClock(DateTime trustedUtc);

    DateTime now() const override;

private:
    DateTime startUtc_;
    std::chrono::steady_clock::time_point startSteady_;
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start) : now_(start) {}

    DateTime now() const override { return now_; }
    void set(DateTime time) { now_ = time; }
    void advance(double seconds) { now_ = now_.addSeconds(seconds); }

private:
    DateTime now_;
};

// The game's two clocks. Each starts as its real implementation on first use; tests replace
// them and reset() puts the real ones back. Replace a clock only while nobody holds a reference
// to the old one.
class Clocks {
public:
    static Clock& device();
    static Clock& tamperFree();

    // A null clock puts back the real one.
    static void setDevice(std::shared_ptr<Clock> clock);
    static void setTamperFree(std::shared_ptr<Clock> clock);
    static void reset();
};

} // namespace engine
