/*
 * Converts one tick count, measured from the start of the calendar, to and from civil fields, Unix
 * seconds, a 64-bit binary form and text. The kind beside the ticks says whether they read as UTC,
 * local or unspecified time. Dates go through a pair of day-count functions that are each other's
 * inverse, and zone offsets are asked of the C library at each conversion, so results follow the
 * device's current zone. Conversions that would leave the calendar are clamped to its ends or
 * refused.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>
#include <ostream>

namespace engine {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t kDaysTo1970 = DateTime::UnixEpochTicks / kTicksPerDay;

// The binary form's top two bits: 01 UTC, 10 local (11 a local time in the repeated hour).
constexpr std::uint64_t kUtcFlag = 0x4000000000000000;
constexpr std::uint64_t kLocalFlag = 0x8000000000000000;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFF;
// Where negative UTC ticks of a local time are stored: counted down from 2^62.
constexpr std::int64_t kTicksCeiling = 0x4000000000000000;

// C++ division rounds toward zero; this rounds down, so moments before 1970 fall in the earlier
// second or day. For -1 and 400 the quotient 0 becomes -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    // The month must already be 1 to 12; fromCivil tests it before calling here.
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}

// Howard Hinnant's civil-date algorithms, counting days from 1970-01-01.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // The year is counted from March, which puts the leap day at its very end; January and
    // February belong to the year before.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // Days since 1 March: 1 April gives (153 + 2) / 5 = 31.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the days in 400 years, and 719468 the days from 1 March of year 0 to 1970-01-01.
    // That date has era 4 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days gathered so far, so that dividing by 365 gives the year within the
    // era. For 1970-01-01, doe 135080 becomes 134991 and the year 369; the day of that year is
    // then 306, which the next lines turn into month 10 counted from March, that is January, day
    // 1.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), m, d};
}

Civil civilOf(std::int64_t ticks) { return civilFromDays(floorDiv(ticks, kTicksPerDay) - kDaysTo1970); }

std::time_t unixSecondsOf(std::int64_t ticks) {
    return static_cast<std::time_t>(floorDiv(ticks - DateTime::UnixEpochTicks, kTicksPerSecond));
}

// The device's offset from UTC at a UTC instant.
std::int64_t offsetAtUtc(std::int64_t utcTicks) {
    // The local fields are read back as if they were UTC, and the difference is the offset: at t =
    // 0 in a zone two hours ahead they say 02:00, which timegm turns into 7200.
    const std::time_t t = unixSecondsOf(utcTicks);
    std::tm local{};
    // localtime_r need not read the zone itself; tzset makes a changed zone count.
    tzset();
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<std::int64_t>(timegm(&local) - t) * kTicksPerSecond;
}

// The device's offset from UTC at a local wall-clock reading. Readings that occur twice or
// never, around a clock change, get whichever offset the C library picks.
std::int64_t offsetAtLocal(std::int64_t localTicks) {
    // The reverse trick: the reading is split into fields as if it were UTC, then mktime takes the
    // same fields as local time. Two hours ahead of UTC, a wall value of 7200 comes back as 0, an
    // offset of 7200 seconds.
    const std::time_t wall = unixSecondsOf(localTicks);
    std::tm fields{};
    if (!gmtime_r(&wall, &fields)) return 0;
    // gmtime_r leaves this at 0, which would claim standard time; -1 lets mktime decide whether
    // summer time applies.
    fields.tm_isdst = -1;
    const std::time_t utc = std::mktime(&fields);
    return static_cast<std::int64_t>(wall - utc) * kTicksPerSecond;
}

// Keeps a zone shift at either end of the calendar from leaving it.
std::int64_t clampTicks(std::int64_t ticks) { return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks; }

} // namespace

DateTime DateTime::fromUnixSeconds(double seconds, DateTimeKind kind) {
    const DateTime utc = DateTime{UnixEpochTicks, DateTimeKind::Utc}.addSeconds(seconds);
    switch (kind) {
    case DateTimeKind::Local: return utc.toLocal();
    case DateTimeKind::Unspecified: return {utc.ticks, DateTimeKind::Unspecified};
    case DateTimeKind::Utc: break;
    }
    return utc;
}

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    // The order matters: the month is known to be good before daysInMonth indexes its table with
    // it.
    const bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                       day <= daysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
                       second >= 0 && second < 60;
    if (!valid) {
        Log::error("DateTime: no such date and time: ", year, '-', month, '-', day, ' ', hour, ':', minute, ':', second);
        // A bad date is logged and becomes tick 0 of the requested kind, so the caller gets no
        // other sign of it.
        return {0, kind};
    }
    const std::int64_t days = daysFromCivil(year, month, day) + kDaysTo1970;
    const std::int64_t secondsOfDay = hour * 3600 + minute * 60 + second;
    return {days * kTicksPerDay + secondsOfDay * kTicksPerSecond, kind};
}

double DateTime::toUnixSeconds() const {
    // Unspecified ticks count as UTC here and in toLocal, whereas toUtc takes them as local.
    const std::int64_t utcTicks = kind == DateTimeKind::Local ? toUtc().ticks : ticks;
    return TimeSpan{utcTicks - UnixEpochTicks}.totalSeconds();
}

std::int64_t DateTime::toBinary() const {
    if (kind != DateTimeKind::Local) {
        const std::uint64_t flag = kind == DateTimeKind::Utc ? kUtcFlag : 0;
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | flag);
    }
    // A local time is stored as its UTC ticks under the local flag, so that reading it in
    // another time zone gives the same instant in that zone's local time.
    std::int64_t stored = ticks - offsetAtLocal(ticks);
    // Early on the first day in a zone ahead of UTC the result is negative: 01:00 at two hours
    // ahead gives minus one hour, stored as 2^62 less one hour so that it stays clear of the flag
    // bits.
    if (stored < 0) stored += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | kLocalFlag);
}

DateTime DateTime::fromBinary(std::int64_t data) {
    if (const std::optional<DateTime> time = tryFromBinary(data)) return *time;
    Log::error("DateTime: bad binary date ", data);
    return {};
}

std::optional<DateTime> DateTime::tryFromBinary(std::int64_t data) {
    const auto bits = static_cast<std::uint64_t>(data);
    auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    // Only the top bit is tested, so both local patterns are read alike and the repeated-hour mark
    // is dropped.
    if ((bits & kLocalFlag) == 0) {
        if (ticks > MaxTicks) return std::nullopt;
        return DateTime{ticks, (bits & kUtcFlag) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified};
    }
    // Undoes toBinary's wrap: a value within a day of the ceiling can only be a negative one,
    // being far above MaxTicks.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    // UTC ticks just outside the range take the offset at that end of it.
    const std::int64_t offset = ticks < 0          ? offsetAtLocal(0)
                                : ticks > MaxTicks ? offsetAtLocal(MaxTicks)
                                                   : offsetAtUtc(ticks);
    ticks += offset;
    // Wrapping times just before the first day keeps their time of day comparable.
    if (ticks < 0) ticks += kTicksPerDay;
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime{ticks, DateTimeKind::Local};
}

int DateTime::year() const { return civilOf(ticks).year; }
int DateTime::month() const { return civilOf(ticks).month; }
int DateTime::day() const { return civilOf(ticks).day; }
// The time of day needs no calendar work: the remainder within a day, hour or minute is divided by
// the next smaller unit.
int DateTime::hour() const { return static_cast<int>(ticks % kTicksPerDay / TimeSpan::TicksPerHour); }
int DateTime::minute() const { return static_cast<int>(ticks % TimeSpan::TicksPerHour / TimeSpan::TicksPerMinute); }
int DateTime::second() const { return static_cast<int>(ticks % TimeSpan::TicksPerMinute / kTicksPerSecond); }

DateTime DateTime::date() const { return {ticks - ticks % kTicksPerDay, kind}; }

DateTime DateTime::addTicks(std::int64_t delta) const {
    // Compares delta with the room left rather than adding first, so the test itself cannot
    // overflow while ticks are in range. A move too far stops at the nearer end.
    const bool over = delta > 0 && delta > MaxTicks - ticks;
    const bool under = delta < 0 && delta < -ticks;
    if (over || under) {
        Log::error("DateTime: ", *this, " moved by ", delta, " ticks leaves the calendar");
        return {over ? MaxTicks : 0, kind};
    }
    return {ticks + delta, kind};
}

DateTime DateTime::toLocal() const {
    if (kind == DateTimeKind::Local) return *this;
    return {clampTicks(ticks + offsetAtUtc(ticks)), DateTimeKind::Local};
}

DateTime DateTime::toUtc() const {
    if (kind == DateTimeKind::Utc) return *this;
    return {clampTicks(ticks - offsetAtLocal(ticks)), DateTimeKind::Utc};
}

std::string DateTime::toString() const {
    const Civil c = civilOf(ticks);
    char text[48];
    // The remainder is printed as seven digits with leading zeros, and n marks where the zone
    // suffix goes. Unspecified times get no suffix.
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", c.year, c.month, c.day, hour(),
                          minute(), second(), static_cast<long long>(ticks % kTicksPerSecond));
    if (kind == DateTimeKind::Utc) {
        std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "Z");
    } else if (kind == DateTimeKind::Local) {
        const std::int64_t offsetMinutes = offsetAtLocal(ticks) / TimeSpan::TicksPerMinute;
        // The sign is printed apart from the digits: -90 minutes splits into 1 and 30 and reads
        // "-01:30".
        const std::int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "%c%02lld:%02lld", offsetMinutes < 0 ? '-' : '+',
                      static_cast<long long>(magnitude / 60), static_cast<long long>(magnitude % 60));
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const DateTime& time) { return out << time.toString(); }

} // namespace engine
