#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/save/CounterRegen.h"
#include "foundation/save/EnergyRegener.h"
#include "foundation/save/PlayerPrefsX.h"
#include "support/AppRootFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

class EnergyTest : public save_test::AppRootFixture {
protected:
    EnergyRegener& regener() { return *DataController::Instance()->energyRegener(); }
    double dueIn() { return regener().counter()->DeltaTimeSpan().totalSeconds(); }
    bool counting() { return regener().IsCounter(); }

    // A first start, then energy spent down to `energy` (a count-down starts when it falls
    // below the cap), and the game closed at once.
    void spendAndClose(int energy) {
        start();
        frames(2);
        profile().UpdateFuel(energy - fuel());
        close();
    }
};

struct ClosedCase {
    const char* name;
    double closedSeconds;
    int energyAfter;
    double dueAfter;  // seconds to the next unit once started
};

class EnergyWhileClosed : public EnergyTest, public ::testing::WithParamInterface<ClosedCase> {};

// Energy 100 of 150, the first unit due 120 s after closing; the game reopens later.
TEST_P(EnergyWhileClosed, MissedUnitsAreGrantedAtOnceUpToTheCap) {
    spendAndClose(100);
    device->advance(GetParam().closedSeconds);
    tamperFree->advance(GetParam().closedSeconds);
    start();
    frames(3);
    EXPECT_EQ(fuel(), GetParam().energyAfter);
    EXPECT_NEAR(dueIn(), GetParam().dueAfter, 1e-3);
    EXPECT_EQ(counting(), GetParam().energyAfter < 150);
}

INSTANTIATE_TEST_SUITE_P(Gaps, EnergyWhileClosed,
                         ::testing::Values(ClosedCase{"Zero", 0, 100, 120}, ClosedCase{"OneSecond", 1, 100, 119},
                                           ClosedCase{"JustUnderAPeriod", 119, 100, 1},
                                           ClosedCase{"ExactlyAPeriod", 120, 101, 120},
                                           ClosedCase{"JustOverAPeriod", 121, 101, 119},
                                           ClosedCase{"AnHourLate", 3630 + 120, 131, 90},
                                           ClosedCase{"ADay", 86400, 150, 120}),
                         [](const ::testing::TestParamInfo<ClosedCase>& tp) { return std::string(tp.param.name); });

struct CapCase {
    const char* name;
    int energyAtClose;
    int energyAfterADay;
};

class EnergyAtTheCap : public EnergyTest, public ::testing::WithParamInterface<CapCase> {};

// Regeneration stops at the cap, and never takes away what other grants put above it.
TEST_P(EnergyAtTheCap, RegenerationFillsToTheCapAndNoFurther) {
    spendAndClose(GetParam().energyAtClose);
    device->advance(86400);
    tamperFree->advance(86400);
    start();
    frames(3);
    EXPECT_EQ(fuel(), GetParam().energyAfterADay);
    EXPECT_FALSE(counting());
}

INSTANTIATE_TEST_SUITE_P(Cap, EnergyAtTheCap,
                         ::testing::Values(CapCase{"OneBelow", 149, 150}, CapCase{"AtTheCap", 150, 150},
                                           CapCase{"OverTheCap", 170, 170}, CapCase{"Empty", 0, 150}),
                         [](const ::testing::TestParamInfo<CapCase>& tp) { return std::string(tp.param.name); });

TEST_F(EnergyTest, ABattleBelowTheCapStartsTheCountDownAndTheCapStopsIt) {
    start();
    frames(2);
    profile().UpdateFuel(-1);
    play(1);
    std::vector<bool> states;
    EventGlobalManager::Instance().delegateSetStateCounterEnergy.add(this, [&](bool on) { states.push_back(on); });
    profile().UpdateFuel(-10);
    EXPECT_EQ(fuel(), 139);
    EXPECT_TRUE(counting());
    EXPECT_TRUE(states.empty());  // already counting: the first unit keeps its time
    play(117);
    EXPECT_EQ(fuel(), 139);
    play(2);
    EXPECT_EQ(fuel(), 140);
    // Each later unit a full period after the one before.
    play(118);
    EXPECT_EQ(fuel(), 140);
    play(3);
    EXPECT_EQ(fuel(), 141);
    profile().UpdateFuel(9);
    EXPECT_FALSE(counting());
    EXPECT_EQ(states, std::vector<bool>{false});
}

TEST_F(EnergyTest, FallingBelowTheCapGivesTheFirstUnitAFullPeriodLater) {
    start();
    play(30);
    std::vector<bool> states;
    EventGlobalManager::Instance().delegateSetStateCounterEnergy.add(this, [&](bool on) { states.push_back(on); });
    profile().UpdateFuel(-10);
    EXPECT_EQ(states, std::vector<bool>{true});
    EXPECT_NEAR(dueIn(), 120, 1e-6);
    play(118);
    EXPECT_EQ(fuel(), 140);
    play(2);
    EXPECT_EQ(fuel(), 141);
}

TEST_F(EnergyTest, TheCountDownIsShownEachSecondWhilePausedAndTheUnitWaitsForTheGame) {
    spendAndClose(100);
    start();
    std::vector<double> shown;
    EventGlobalManager::Instance().delegateOnCounterShow.add(this, [&](engine::TimeSpan left) {
        shown.push_back(left.totalSeconds());
    });
    play(100);
    engine::Time::setTimeScale(0.f);
    shown.clear();
    play(60);
    // Real-time count-down: once a second until the due time passes, then nothing.
    EXPECT_GE(shown.size(), 19u);
    EXPECT_LE(shown.size(), 21u);
    for (double left : shown) EXPECT_GE(left, 0.0);
    EXPECT_EQ(fuel(), 100);
    // The wait is game time: it resumes where the pause held it.
    engine::Time::setTimeScale(1.f);
    play(17);
    EXPECT_EQ(fuel(), 100);
    play(3);
    EXPECT_EQ(fuel(), 101);
    EXPECT_NEAR(dueIn(), 120, 1.0);
}

TEST_F(EnergyTest, AClockSetBackWhileClosedGrantsNothingAndStallsNoLongerThanAPeriod) {
    spendAndClose(100);
    device->advance(-86400);
    tamperFree->advance(30);
    engine::LogCapture log;
    start();
    frames(3);
    EXPECT_EQ(fuel(), 100);
    EXPECT_LE(dueIn(), 120.0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "set back"));
    play(121);
    EXPECT_EQ(fuel(), 101);
}

// Back from the background the counter measures the due time again, on the moved clock.
TEST_F(EnergyTest, AClockSetBackDuringPlayStallsNoLongerThanAPeriod) {
    spendAndClose(100);
    start();
    play(60);
    device->advance(-3 * 3600);
    runtime->setApplicationPaused(true);
    runtime->setApplicationPaused(false);
    play(118);
    EXPECT_EQ(fuel(), 100);
    play(3);
    EXPECT_EQ(fuel(), 101);
}

TEST_F(EnergyTest, TimeAwayInTheBackgroundIsCaughtUpOnReturn) {
    spendAndClose(100);
    start();
    play(10);
    runtime->setApplicationPaused(true);
    device->advance(3600);
    runtime->setApplicationPaused(false);
    frames(3);
    EXPECT_EQ(fuel(), 130);
}

// The next due time is in the store before a unit is granted, so a run killed between the
// two cannot grant that unit again at its next start.
TEST_F(EnergyTest, TheNextDueTimeIsStoredBeforeAUnitIsGranted) {
    spendAndClose(100);
    start();
    std::vector<double> storedDueIn;
    PlayerPrefManager::UpdateData.add(this, [&](USER_DATA_SIMPLE kind) {
        if (kind != USER_DATA_SIMPLE::FUEL) return;
        const engine::DateTime due = PlayerPrefsX::GetDateTime("KEY_REGEN_ENERGY", engine::DateTime{});
        storedDueIn.push_back((due - device->now()).totalSeconds());
    });
    play(121);
    PlayerPrefManager::UpdateData.removeAllOf(this);
    ASSERT_EQ(storedDueIn.size(), 1u);
    EXPECT_NEAR(storedDueIn.front(), 120.0, 1e-3);
}

TEST_F(EnergyTest, UnlimitedEnergyRunsNoCounter) {
    spendAndClose(100);
    engine::Prefs::instance().setInt("keyDataSimpleUserIS_UNLIMITED_ENERGY", 1);
    device->advance(86400);
    start();
    frames(3);
    EXPECT_EQ(fuel(), 100);
    EXPECT_EQ(regener().counter(), nullptr);
}

TEST_F(EnergyTest, AnUnreadableDueTimeStartsAFreshPeriod) {
    spendAndClose(100);
    engine::Prefs::instance().setString("KEY_REGEN_ENERGY", "12x4");
    engine::LogCapture log;
    start();
    frames(3);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "KEY_REGEN_ENERGY"));
    EXPECT_EQ(fuel(), 100);
    EXPECT_NEAR(dueIn(), 120, 1e-3);
}

} // namespace

namespace {

struct ExtremeCase {
    const char* name;
    USER_DATA_SIMPLE kind;
    int saved;
    int readAs;
};

class ExtremeSavedAmount : public EnergyTest, public ::testing::WithParamInterface<ExtremeCase> {};

// Hand-edited amounts at the ends of the int range would overflow the energy arithmetic (the
// units missing below the cap, a regenerated unit added): they read as their defaults, with a
// line, and the other amounts keep their saved values.
TEST_P(ExtremeSavedAmount, ReadsAsItsDefaultAndTheEnergyArithmeticHolds) {
    const ExtremeCase& c = GetParam();
    spendAndClose(100);
    PlayerPrefManager::SetDataUserSimple(USER_DATA_SIMPLE::GEM, 7);
    PlayerPrefManager::SetDataUserSimple(c.kind, c.saved);
    engine::Prefs::resetInstance();
    engine::LogCapture log;
    start();
    frames(2);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "reading it as"));
    EXPECT_EQ(profile().GetQuantitySimpleData(c.kind), c.readAs);
    if (c.kind != USER_DATA_SIMPLE::GEM) {
        EXPECT_EQ(profile().dataPlayer().gem, 7);
    }
    if (c.kind != USER_DATA_SIMPLE::FUEL) {
        EXPECT_EQ(fuel(), 100);
    }
    // The notice of a full refill and a unit regenerated both subtract the saved amounts.
    DataController::Instance()->ApplicationPause();
    tamperFree->advance(600);
    device->advance(600);
    play(2);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, ExtremeSavedAmount,
    ::testing::Values(ExtremeCase{"FuelAtIntMin", USER_DATA_SIMPLE::FUEL, INT_MIN, 150},
                      ExtremeCase{"FuelAtIntMax", USER_DATA_SIMPLE::FUEL, INT_MAX, 150},
                      ExtremeCase{"FuelMaxAtIntMin", USER_DATA_SIMPLE::MAX_FUEL, INT_MIN, 150},
                      ExtremeCase{"FuelMaxAtIntMax", USER_DATA_SIMPLE::MAX_FUEL, INT_MAX, 150},
                      ExtremeCase{"GemsAtIntMax", USER_DATA_SIMPLE::GEM, INT_MAX, 0}),
    [](const ::testing::TestParamInfo<ExtremeCase>& tp) { return std::string(tp.param.name); });

} // namespace
