/*
 * Checks where clocks take their time from: the system, a given starting moment that then runs on
 * by itself, or a value moved by hand. The last test works on the shared registry, which hands out
 * one device clock and one tamper-free clock that can be replaced separately. Comparisons with
 * real time allow a few seconds of slack, while manual clocks are compared exactly.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>

namespace engine {
namespace {

// Readings of the real clocks are compared with the system's within this many seconds.
constexpr double kSlack = 5.0;

double systemUnixSeconds() { return static_cast<double>(std::time(nullptr)); }

class ClockTest : public ::testing::Test {
protected:
    // The registry outlives a single test, so a clock injected by one test would otherwise still
    // be served to the next.
    void TearDown() override { Clocks::reset(); }
};

TEST_F(ClockTest, SystemClockReadsTheDeviceInLocalTime) {
    const DateTime now = SystemClock().now();
    EXPECT_EQ(now.kind, DateTimeKind::Local);
    EXPECT_NEAR(now.toUnixSeconds(), systemUnixSeconds(), kSlack);
}

TEST_F(ClockTest, TamperFreeClockFollowsItsTrustedStartNotTheDevice) {
    const DateTime trusted = DateTime::fromCivil(2030, 6, 1, 9, 0, 0, DateTimeKind::Utc);
    const TamperFreeClock clock(trusted);
    const DateTime first = clock.now();
    EXPECT_EQ(first.kind, DateTimeKind::Local);
    EXPECT_NEAR(first.toUnixSeconds(), trusted.toUnixSeconds(), kSlack);
    // Order looks at the ticks and not the kind, so the start has to be brought to local time
    // before the two can be compared.
    EXPECT_GE(first, trusted.toLocal());

    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const DateTime second = clock.now();
    EXPECT_GE((second - first).totalMilliseconds(), 20.0);
}

TEST_F(ClockTest, TamperFreeClockWithoutATrustedSourceStartsFromTheDevice) {
    EXPECT_NEAR(TamperFreeClock().now().toUnixSeconds(), systemUnixSeconds(), kSlack);
}

TEST_F(ClockTest, ManualClockMovesOnlyWhenTold) {
    const DateTime start = DateTime::fromCivil(2024, 2, 28, 23, 0, 0, DateTimeKind::Local);
    ManualClock clock(start);
    EXPECT_EQ(clock.now(), start);
    // 7200 s is two hours, so 23:00 on 28 February becomes 01:00 on the 29th, a day that exists
    // because 2024 is a leap year.
    clock.advance(7200);
    EXPECT_EQ(clock.now().day(), 29);
    EXPECT_EQ(clock.now().hour(), 1);
    EXPECT_EQ(clock.now().kind, DateTimeKind::Local);
    clock.set(DateTime::fromCivil(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(clock.now().year(), 2025);
    EXPECT_EQ(clock.now().kind, DateTimeKind::Utc);
}

TEST_F(ClockTest, RegistryServesInjectedClocksUntilReset) {
    const auto device = std::make_shared<ManualClock>(DateTime::fromCivil(2001, 1, 1, 0, 0, 0, DateTimeKind::Local));
    const auto trusted = std::make_shared<ManualClock>(DateTime::fromCivil(2002, 1, 1, 0, 0, 0, DateTimeKind::Local));
    Clocks::setDevice(device);
    Clocks::setTamperFree(trusted);
    EXPECT_EQ(Clocks::device().now().year(), 2001);
    EXPECT_EQ(Clocks::tamperFree().now().year(), 2002);

    // 2001 has 365 days, so 366 days from its first day end on 2 January 2002. Advancing through
    // our own pointer shows that the registry serves this very object and not a copy.
    device->advance(366 * 86400.0);
    EXPECT_EQ(Clocks::device().now().year(), 2002);

    // Null puts the real device clock back and leaves the other slot alone, which still reads
    // 2002.
    Clocks::setDevice(nullptr);
    EXPECT_NEAR(Clocks::device().now().toUnixSeconds(), systemUnixSeconds(), kSlack);
    EXPECT_EQ(Clocks::tamperFree().now().year(), 2002);

    Clocks::reset();
    EXPECT_NEAR(Clocks::tamperFree().now().toUnixSeconds(), systemUnixSeconds(), kSlack);
}

} // namespace
} // namespace engine
