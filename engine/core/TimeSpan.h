/*
 * Keeps a duration as one signed 64-bit count, so sums, differences and comparisons are exact
 * integer operations. Floating point appears only at the edges: the from functions scale and round
 * through roundTicks, and the total functions divide back.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A length of time in 100 ns ticks, the unit DateTime counts in.
struct TimeSpan {
    std::int64_t ticks = 0;

    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    // Rounded to the nearest tick; values beyond the tick range saturate, NaN gives zero.
    static constexpr TimeSpan fromMilliseconds(double ms) { return {roundTicks(ms * TicksPerMillisecond)}; }
    static constexpr TimeSpan fromSeconds(double s) { return {roundTicks(s * TicksPerSecond)}; }
    static constexpr TimeSpan fromMinutes(double m) { return {roundTicks(m * TicksPerMinute)}; }
    static constexpr TimeSpan fromHours(double h) { return {roundTicks(h * TicksPerHour)}; }
    static constexpr TimeSpan fromDays(double d) { return {roundTicks(d * TicksPerDay)}; }

    // The total functions give the whole span in one unit with its fraction: 90 seconds is 1.5
    // totalMinutes, while minutes() gives 1.
    constexpr double totalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }
    constexpr double totalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double totalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double totalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double totalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    // The parts of "d.hh:mm:ss.fff"; all negative for a negative span.
    constexpr int days() const { return static_cast<int>(ticks / TicksPerDay); }
    // Integer division and remainder truncate toward zero, so the parts share the span's sign: -90
    // seconds gives minutes -1 and seconds -30.
    constexpr int hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    friend constexpr auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
    // The result must fit in 64 bits; unlike the from functions, these operators do not saturate.
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a) { return {-a.ticks}; }

private:
    static constexpr std::int64_t roundTicks(double t) {
        // Only NaN differs from itself.
        if (!(t == t)) return 0;
        // Casting a double outside the int64 range is undefined, so the cut-off sits slightly
        // below the real limit of about 9.223e18.
        if (t >= 9.2e18) return INT64_MAX;
        if (t <= -9.2e18) return INT64_MIN;
        // The cast drops the fraction, so half a tick is added away from zero first: 2.5 becomes 3
        // and -2.5 becomes -3.
        return static_cast<std::int64_t>(t >= 0 ? t + 0.5 : t - 0.5);
    }
};

} // namespace engine
