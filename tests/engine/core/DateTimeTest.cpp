/*
 * Pins down the date type to exact tick values: calendar fields, arithmetic, Unix time, the 64-bit
 * binary form, zone conversion and the printed form. A time is a tick count from the start of year
 * 1 plus a kind that says whether it is UTC, local or unspecified. Results that depend on the zone
 * are tested inside a ZoneScope, which must be alive while the conversion runs. Input outside the
 * calendar gives a clamped or zero time and one logged error, so those tests capture the log and
 * count.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Log.h"

#include "support/ZoneScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// A tick is 100 nanoseconds, so a second is 10,000,000 of them.
constexpr std::int64_t kSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t kDay = TimeSpan::TicksPerDay;

// More POSIX zones beside the shared central-European one.
constexpr const char* kUsEastern = "EST5EDT,M3.2.0,M11.1.0";
// POSIX zone strings count hours west of Greenwich, so a zone five and a half hours ahead of UTC
// is written with a minus.
constexpr const char* kIndia = "IST-5:30";

using testing_support::kCentralEurope;
using testing_support::ZoneScope;

struct Civil {
    int year, month, day, hour, minute, second;
    friend bool operator==(const Civil&, const Civil&) = default;
};

// Lets the test framework print the fields in a failure or trace instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Civil& c) {
    return out << c.year << '-' << c.month << '-' << c.day << ' ' << c.hour << ':' << c.minute << ':' << c.second;
}

// The default kind applies no zone, so expected values elsewhere can be written as plain fields
// and compared by their ticks.
DateTime make(const Civil& c, DateTimeKind kind = DateTimeKind::Unspecified) {
    return DateTime::fromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second, kind);
}

TEST(DateTimeTest, CivilDatesHaveTheirKnownTicksAndFields) {
    struct Case {
        Civil civil;
        std::int64_t ticks;
    };
    // The rows sit where calendar arithmetic tends to slip: the first tick, both sides of the Unix
    // epoch, leap days in 1600 and 2000, which divide by 400, and the last second of year 9999.
    // One second before the epoch is 10,000,000 ticks less: 621355967990000000.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0}, 0},
        {{1970, 1, 1, 0, 0, 0}, 621355968000000000},
        {{1969, 12, 31, 23, 59, 59}, 621355967990000000},
        {{1600, 2, 29, 6, 7, 8}, 504646204280000000},
        {{2000, 2, 29, 0, 0, 0}, 630873792000000000},
        {{2024, 3, 1, 12, 34, 56}, 638448932960000000},
        {{2100, 3, 1, 0, 0, 0}, 662431392000000000},
        {{9999, 12, 31, 23, 59, 59}, 3155378975990000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.civil);
        const DateTime t = make(c.civil, DateTimeKind::Utc);
        EXPECT_EQ(t.ticks, c.ticks);
        EXPECT_EQ(t.kind, DateTimeKind::Utc);
        EXPECT_EQ((Civil{t.year(), t.month(), t.day(), t.hour(), t.minute(), t.second()}), c.civil);
        // Taking off the remainder of a day leaves midnight. At 12:34:56 the part removed is 45296
        // seconds' worth of ticks.
        EXPECT_EQ(t.date().ticks, c.ticks - c.ticks % kDay);
        EXPECT_EQ(t.date().kind, DateTimeKind::Utc);
    }
}

TEST(DateTimeTest, RefusesFieldsOutsideTheCalendar) {
    // 1900 divides by 100 but not by 400, so it has no 29 February. A 60th second is refused too,
    // so leap seconds cannot be expressed.
    const Civil cases[] = {
        {2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0}, {2024, 13, 1, 0, 0, 0},
        {2024, 0, 1, 0, 0, 0},  {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2024, 1, 0, 0, 0, 0},
        {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c);
        // A fresh capture for each case keeps the count to that case's own errors.
        LogCapture log;
        // Zero ticks is also the valid first moment of year 1, so the logged error is what tells a
        // refusal from a real date.
        EXPECT_EQ(make(c).ticks, 0);
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
}

TEST(DateTimeTest, MonthLengthsFollowLeapYears) {
    struct Case {
        int year;
        int month;
        double days;
    };
    const Case cases[] = {{2024, 2, 29}, {2023, 2, 28}, {2000, 2, 29}, {1900, 2, 28}, {2024, 4, 30}, {2024, 12, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << '-' << c.month);
        const DateTime first = DateTime::fromCivil(c.year, c.month, 1);
        // The length is the distance between two firsts of the month, so December has to reach
        // into the next year: 1 January 2025 less 1 December 2024 is 31 days.
        const DateTime next = c.month == 12 ? DateTime::fromCivil(c.year + 1, 1, 1) : DateTime::fromCivil(c.year, c.month + 1, 1);
        EXPECT_EQ((next - first).totalDays(), c.days);
    }
}

TEST(DateTimeTest, UnixSecondsMapToUtcTicksAndBack) {
    struct Case {
        double seconds;
        std::int64_t ticks;
    };
    // At 10,000,000 ticks a second, 1.5 s adds 15,000,000 ticks to the epoch. Negative seconds
    // count back from it.
    const Case cases[] = {
        {0, DateTime::UnixEpochTicks},
        {1.5, DateTime::UnixEpochTicks + 15'000'000},
        {-1, DateTime::UnixEpochTicks - kSecond},
        {1700000000, make({2023, 11, 14, 22, 13, 20}).ticks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Neither of these kinds brings a zone into play, so the ticks must match without a
        // ZoneScope.
        for (auto kind : {DateTimeKind::Utc, DateTimeKind::Unspecified}) {
            const DateTime t = DateTime::fromUnixSeconds(c.seconds, kind);
            EXPECT_EQ(t.ticks, c.ticks);
            EXPECT_EQ(t.kind, kind);
            EXPECT_EQ(t.toUnixSeconds(), c.seconds);
        }
    }
}

TEST(DateTimeTest, LocalUnixSecondsAreTheSameInstant) {
    ZoneScope zone(kUsEastern);
    const DateTime local = DateTime::fromUnixSeconds(1700000000, DateTimeKind::Local);
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    // The instant is 22:13:20 UTC. Summer time ended on 5 November that year, so the offset is
    // five hours and the local clock reads 17:13:20.
    EXPECT_EQ(local.ticks, make({2023, 11, 14, 17, 13, 20}).ticks);
    EXPECT_EQ(local.toUnixSeconds(), 1700000000);
}

TEST(DateTimeTest, ArithmeticCrossesCalendarBoundaries) {
    const DateTime newYearsEve = make({2023, 12, 31, 23, 59, 30}, DateTimeKind::Utc);
    // The expected values are of another kind, so ticks are compared here and the kind is checked
    // on its own.
    EXPECT_EQ(newYearsEve.addSeconds(45).ticks, make({2024, 1, 1, 0, 0, 15}).ticks);
    EXPECT_EQ(newYearsEve.addSeconds(45).kind, DateTimeKind::Utc);
    // 31 days lead to 31 January and the other 29 to 29 February, the leap day of 2024.
    EXPECT_EQ(newYearsEve.addDays(60).ticks, make({2024, 2, 29, 23, 59, 30}).ticks);
    EXPECT_EQ(newYearsEve.addDays(-365).ticks, make({2022, 12, 31, 23, 59, 30}).ticks);
    // 0.00000012 s is 1.2 ticks, which comes out as one whole tick.
    EXPECT_EQ(newYearsEve.addSeconds(0.00000012).ticks, newYearsEve.ticks + 1);
    EXPECT_EQ((newYearsEve + TimeSpan::fromHours(1)) - newYearsEve, TimeSpan::fromHours(1));
    EXPECT_EQ((newYearsEve - TimeSpan::fromDays(1)).day(), 30);
}

TEST(DateTimeTest, ArithmeticStopsAtTheEndsOfTheCalendar) {
    struct Case {
        DateTime start;
        double seconds;
        std::int64_t expected;
    };
    // The first two rows step just past either end. The other two add amounts far too large for a
    // 64-bit tick count, so they must be limited before being turned into an integer.
    const Case cases[] = {
        {make({9999, 12, 31, 23, 59, 59}), 2, DateTime::MaxTicks},
        {make({1, 1, 1, 0, 0, 1}), -2, 0},
        {make({2024, 1, 1, 0, 0, 0}), 1e300, DateTime::MaxTicks},
        {make({2024, 1, 1, 0, 0, 0}), -1e300, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " + " << c.seconds << " s");
        LogCapture log;
        EXPECT_EQ(c.start.addSeconds(c.seconds).ticks, c.expected);
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
}

TEST(DateTimeTest, EqualityAndOrderIgnoreTheKind) {
    const DateTime utc{638448932960000000, DateTimeKind::Utc};
    const DateTime local{638448932960000000, DateTimeKind::Local};
    // Since equality ignores the kind, comparing two times does not check it; tests that care
    // about the kind compare that field separately.
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, utc.addTicks(1));
    EXPECT_GT(local, utc.addTicks(-1));
}

TEST(TimeSpanTest, TotalsAndParts) {
    struct Case {
        TimeSpan span;
        double totalSeconds;
        std::vector<int> parts; // days, hours, minutes, seconds, milliseconds
    };
    // Parts are what is left after the larger units, and each carries the sign of the span: -90.5
    // minutes is -5430 s, split into -1 hour, -30 minutes and -30 seconds. 90061.25 s is one day,
    // one hour, one minute, one second and 250 ms.
    const Case cases[] = {
        {TimeSpan::fromSeconds(90061.25), 90061.25, {1, 1, 1, 1, 250}},
        {TimeSpan::fromMinutes(-90.5), -5430, {0, -1, -30, -30, 0}},
        {TimeSpan::fromDays(2.5), 216000, {2, 12, 0, 0, 0}},
        {TimeSpan::fromMilliseconds(1999), 1.999, {0, 0, 0, 1, 999}},
        {TimeSpan::fromHours(0), 0, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.totalSeconds);
        EXPECT_DOUBLE_EQ(c.span.totalSeconds(), c.totalSeconds);
        EXPECT_DOUBLE_EQ(c.span.totalDays(), c.totalSeconds / 86400);
        EXPECT_EQ((std::vector<int>{c.span.days(), c.span.hours(), c.span.minutes(), c.span.seconds(), c.span.milliseconds()}),
                  c.parts);
    }
}

TEST(TimeSpanTest, ConversionsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(TimeSpan::fromDays(1e30).ticks, INT64_MAX);
    EXPECT_EQ(TimeSpan::fromSeconds(-1e30).ticks, INT64_MIN);
    // Not-a-number compares false with both limits, so clamping alone would not catch it, and
    // converting it to an integer is undefined in C++. It has a result of its own, zero.
    EXPECT_EQ(TimeSpan::fromSeconds(std::numeric_limits<double>::quiet_NaN()).ticks, 0);
}

TEST(DateTimeBinaryTest, UtcAndUnspecifiedKeepTheirTicksUnderTheKindBits) {
    struct Case {
        DateTimeKind kind;
        std::uint64_t flag;
    };
    // The top two bits hold the kind and the ticks lie below them. The largest tick count is about
    // 3.16e18, less than 2 to the 62nd (about 4.61e18), so the two cannot overlap.
    const Case cases[] = {{DateTimeKind::Unspecified, 0}, {DateTimeKind::Utc, 0x4000000000000000}};
    const std::int64_t ticks[] = {0, DateTime::UnixEpochTicks, 638448932960000001, DateTime::MaxTicks};
    for (const auto& c : cases) {
        for (std::int64_t t : ticks) {
            SCOPED_TRACE(::testing::Message() << "kind " << static_cast<int>(c.kind) << " ticks " << t);
            const std::int64_t binary = DateTime{t, c.kind}.toBinary();
            // Compared as unsigned, so that the kind bits take part as plain bits and not as a
            // sign.
            EXPECT_EQ(static_cast<std::uint64_t>(binary), static_cast<std::uint64_t>(t) | c.flag);
            const DateTime back = DateTime::fromBinary(binary);
            EXPECT_EQ(back.ticks, t);
            EXPECT_EQ(back.kind, c.kind);
        }
    }
}

TEST(DateTimeBinaryTest, LocalStoresUtcTicksUnderTheLocalBit) {
    ZoneScope zone(kCentralEurope);
    // Summer time there is UTC+2, so noon local is ten o'clock UTC.
    const DateTime noon = make({2024, 7, 1, 12, 0, 0}, DateTimeKind::Local);
    // The local bit is the sign bit, so the value is put together unsigned and cast at the end; a
    // stored local time reads as a negative number.
    const auto expected = static_cast<std::int64_t>(0x8000000000000000 | static_cast<std::uint64_t>(make({2024, 7, 1, 10, 0, 0}).ticks));
    EXPECT_EQ(noon.toBinary(), expected);
}

TEST(DateTimeBinaryTest, LocalRoundTripsInEachZone) {
    const char* zones[] = {"UTC0", kCentralEurope, kUsEastern, kIndia};
    // Half past midnight on the first day of year 1 is the hard row: in a zone ahead of UTC the
    // stored moment falls before tick zero, yet reading it back must still give the same local
    // time.
    const Civil times[] = {{2024, 1, 15, 8, 30, 0}, {2024, 7, 1, 23, 59, 59}, {1970, 1, 1, 0, 0, 0}, {1, 1, 1, 0, 30, 0},
                           {9999, 12, 31, 12, 0, 0}};
    for (const char* name : zones) {
        ZoneScope zone(name);
        for (const auto& civil : times) {
            SCOPED_TRACE(::testing::Message() << name << ' ' << civil);
            // 1234567 ticks are 0.1234567 s, so a form that kept whole seconds or milliseconds
            // would fail.
            const DateTime local = make(civil, DateTimeKind::Local).addTicks(1234567);
            const DateTime back = DateTime::fromBinary(local.toBinary());
            EXPECT_EQ(back.ticks, local.ticks);
            EXPECT_EQ(back.kind, DateTimeKind::Local);
        }
    }
}

// The reason local times are stored as UTC: a save made in Berlin and loaded in New York
// names the same moment, read in New York's time.
TEST(DateTimeBinaryTest, LocalReadInAnotherZoneIsTheSameInstant) {
    std::int64_t binary = 0;
    {
        // The inner block ends this zone before the next one is set; the binary number is all that
        // passes between them.
        ZoneScope zone(kCentralEurope);
        binary = make({2024, 7, 1, 12, 0, 0}, DateTimeKind::Local).toBinary();
    }
    ZoneScope zone(kUsEastern);
    const DateTime read = DateTime::fromBinary(binary);
    // Noon at UTC+2 is 10:00 UTC, which is 06:00 in New York's summer time at UTC-4.
    EXPECT_EQ(read.ticks, make({2024, 7, 1, 6, 0, 0}).ticks);
    EXPECT_EQ(read.kind, DateTimeKind::Local);
}

TEST(DateTimeBinaryTest, RefusesTicksPastTheCalendar) {
    // One tick past the end, once with no kind bits and once under the UTC bit, so the range has
    // to be checked after the kind is taken off.
    const std::int64_t bad[] = {DateTime::MaxTicks + 1, static_cast<std::int64_t>(0x4000000000000000 | (DateTime::MaxTicks + 1))};
    for (std::int64_t data : bad) {
        SCOPED_TRACE(data);
        LogCapture log;
        EXPECT_EQ(DateTime::fromBinary(data).ticks, 0);
        EXPECT_EQ(log.count(LogLevel::Error), 1);
    }
}

TEST(DateTimeZoneTest, ConvertsBetweenUtcAndLocal) {
    struct Case {
        const char* zone;
        Civil utc;
        Civil local;
    };
    // The rows cover winter and summer offsets and conversions that change the date: 20:00 UTC on
    // 29 February plus 5:30 is 01:30 on 1 March.
    const Case cases[] = {
        {kCentralEurope, {2024, 1, 15, 12, 0, 0}, {2024, 1, 15, 13, 0, 0}},
        {kCentralEurope, {2024, 7, 15, 12, 0, 0}, {2024, 7, 15, 14, 0, 0}},
        {kUsEastern, {2024, 1, 1, 3, 0, 0}, {2023, 12, 31, 22, 0, 0}},
        {kUsEastern, {2024, 7, 15, 12, 0, 0}, {2024, 7, 15, 8, 0, 0}},
        {kIndia, {2024, 2, 29, 20, 0, 0}, {2024, 3, 1, 1, 30, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.zone << ' ' << c.utc);
        ZoneScope zone(c.zone);
        const DateTime utc = make(c.utc, DateTimeKind::Utc);
        const DateTime local = make(c.local, DateTimeKind::Local);
        EXPECT_EQ(utc.toLocal().ticks, local.ticks);
        EXPECT_EQ(utc.toLocal().kind, DateTimeKind::Local);
        EXPECT_EQ(local.toUtc().ticks, utc.ticks);
        EXPECT_EQ(local.toUtc().kind, DateTimeKind::Utc);
        // Unspecified is read as UTC on the way to local and as local on the way to UTC.
        EXPECT_EQ(make(c.utc).toLocal().ticks, local.ticks);
        EXPECT_EQ(make(c.local).toUtc().ticks, utc.ticks);
        // A time already of the wanted kind must not be shifted a second time.
        EXPECT_EQ(local.toLocal().ticks, local.ticks);
        EXPECT_EQ(utc.toUtc().ticks, utc.ticks);
    }
}

TEST(DateTimeZoneTest, PrintsTheRoundTripForm) {
    struct Case {
        const char* zone;
        DateTime time;
        const char* text;
    };
    const std::int64_t ticks = 638448932960000000 + 1234567;
    // The suffix follows the kind: Z for UTC, none for unspecified, and the zone's offset on that
    // date for local. On 1 March summer time has not begun, hence +01:00 and -05:00. The fraction
    // keeps its seven digits and the year its four, even when they are zeros.
    const Case cases[] = {
        {"UTC0", {ticks, DateTimeKind::Utc}, "2024-03-01T12:34:56.1234567Z"},
        {"UTC0", {ticks, DateTimeKind::Unspecified}, "2024-03-01T12:34:56.1234567"},
        {kCentralEurope, {ticks, DateTimeKind::Local}, "2024-03-01T12:34:56.1234567+01:00"},
        {kUsEastern, {ticks, DateTimeKind::Local}, "2024-03-01T12:34:56.1234567-05:00"},
        {kIndia, {ticks, DateTimeKind::Local}, "2024-03-01T12:34:56.1234567+05:30"},
        {"UTC0", {0, DateTimeKind::Utc}, "0001-01-01T00:00:00.0000000Z"},
    };
    for (const auto& c : cases) {
        ZoneScope zone(c.zone);
        EXPECT_EQ(c.time.toString(), c.text);
    }
}

} // namespace
} // namespace engine
