#pragma once

#include "engine/core/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar time laid out as .NET's DateTime, because saved games store times in its binary
// form: 100 ns ticks since 0001-01-01 00:00:00 in the proleptic Gregorian calendar, plus a kind
// saying whether the reading is UTC, the device's local time or unspecified. Valid ticks run
// from 0 to MaxTicks (9999-12-31 23:59:59.9999999). Equality and order look at the ticks only.
// Local conversions use the device's current time zone.
struct DateTime {
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // The instant `seconds` after 1970-01-01 00:00:00 UTC, read in `kind`; Unspecified gives
    // the UTC reading, so that toUnixSeconds() round-trips for every kind.
    static DateTime fromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
    // Logs an error and returns tick 0 for fields out of range (month 13, 30 February...).
    static DateTime fromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);
    // Logs an error and returns DateTime{} for data that is no valid binary form.
    static DateTime fromBinary(std::int64_t data);
    // The same without the log line, for readers that name what they read: none for data that
    // is no valid binary form.
    static std::optional<DateTime> tryFromBinary(std::int64_t data);

    // Local times are converted to UTC first; Unspecified ones are taken as UTC.
    double toUnixSeconds() const;
    std::int64_t toBinary() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    // Midnight of the same day, same kind.
    DateTime date() const;

    // Results past either end of the valid range log an error and stop at that end.
    DateTime addTicks(std::int64_t delta) const;
    DateTime addSeconds(double seconds) const { return addTicks(TimeSpan::fromSeconds(seconds).ticks); }
    DateTime addDays(double days) const { return addTicks(TimeSpan::fromDays(days).ticks); }

    // Unspecified times are taken as UTC by toLocal and as local by toUtc.
    DateTime toLocal() const;
    DateTime toUtc() const;

    // The round-trip form "2024-03-01T12:34:56.0000000", with "Z" for UTC and the offset
    // ("+01:00") for local times.
    std::string toString() const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return {a.ticks - b.ticks}; }
    friend DateTime operator+(const DateTime& a, TimeSpan b) { return a.addTicks(b.ticks); }
    friend DateTime operator-(const DateTime& a, TimeSpan b) { return a.addTicks(-b.ticks); }
};

std::ostream& operator<<(std::ostream& out, const DateTime& time);

} // namespace engine
