/*
 * Drives ZorvexInterstitial against a simulated ad service and checks how it loads, shows and
 * retries ads and what it does to the game's time scale. Each test first fills the world with the
 * ad behaviour it needs, then creates the component through the fixture and steps frames until the
 * ad service reaches the state in question. The time scale is shared by the ad and the game, so
 * the tests read it to see whether the game stands still or runs, and the retry tests measure
 * their waits in the time it scales.
 */
#include "support/FreshWorld.h"

#include "engine/core/Object.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/services/ZorvexInterstitial.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::FreshWorld;

class Interstitials : public ::testing::Test {
protected:
    // Game times at which a load failed. Declared before the world so that it is destroyed after
    // it, and a listener that is still registered never outlives the vector it writes to.
    std::vector<double> loadFailures;
    std::optional<FreshWorld> world;

    // Needs a filled world, because it steps one frame after adding the component and before
    // asking for the instance.
    ZorvexInterstitial& wrapper() {
        engine::Object::create("Interstitial").addComponent<ZorvexInterstitial>();
        world->step();
        return ZorvexInterstitial::Instance();
    }
    bool ready() { return world->services().ads().isInterstitialReady(); }
    bool showing() { return world->services().ads().showing(); }
};

struct TimeScaleCase {
    const char* name;
    float before;
};

void PrintTo(const TimeScaleCase& c, std::ostream* out) { *out << c.name; }

class InterstitialTimeScale : public Interstitials, public ::testing::WithParamInterface<TimeScaleCase> {};

// The game stands still under the ad and runs at full speed once it is closed, whatever it ran
// at before: the pause panel's Menu shows an ad and then the menu must run.
TEST_P(InterstitialTimeScale, HoldsTheGameAndRunsItAtFullSpeedAfterwards) {
    world.emplace();
    ZorvexInterstitial& ad = wrapper();
    // ShowAd shows nothing without a loaded ad, so the test waits for the load first.
    ASSERT_TRUE(world->stepUntil([&] { return ready(); }));
    engine::Time::setTimeScale(GetParam().before);
    ad.ShowAd();
    // In the Paused case the scale is 0 already, so showing() is what proves that the ad has
    // started.
    ASSERT_TRUE(world->stepUntil([&] { return showing() && engine::Time::timeScale() == 0.f; }));
    ASSERT_TRUE(world->stepUntil([&] { return !showing(); }));
    // The scale is read one frame after the ad is seen closed, which leaves the wrapper that frame
    // to react.
    world->step();
    // The earlier scale is not restored: a game at 0.3 or at 0 before the ad runs at 1 after it.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(world->eventNames(), std::vector<std::string>{"show_interstitial"});
    EXPECT_TRUE(world->stepUntil([&] { return ready(); })) << "a closed ad asks for the next one";
}

INSTANTIATE_TEST_SUITE_P(Scales, InterstitialTimeScale,
                         ::testing::Values(TimeScaleCase{"Playing", 1.f}, TimeScaleCase{"Paused", 0.f},
                                           TimeScaleCase{"SlowMotion", 0.3f}),
                         [](const ::testing::TestParamInfo<TimeScaleCase>& tp) { return std::string(tp.param.name); });

TEST_F(Interstitials, AFailedShowLeavesTheGameRunning) {
    world.emplace(nlohmann::json{{"adBehaviour", "fails"}});
    ZorvexInterstitial& ad = wrapper();
    ASSERT_TRUE(world->stepUntil([&] { return ready(); }));
    ad.ShowAd();
    world->step(10);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(Interstitials, AWrapperGoneWhileItsAdShowsStillResumesTheGame) {
    // Five seconds keep the ad on screen while the wrapper is destroyed, so the resume cannot come
    // from the ad closing by itself.
    world.emplace(nlohmann::json{{"adDurationSeconds", 5.0}});
    ZorvexInterstitial& ad = wrapper();
    ASSERT_TRUE(world->stepUntil([&] { return ready(); }));
    ad.ShowAd();
    ASSERT_TRUE(world->stepUntil([&] { return engine::Time::timeScale() == 0.f; }));
    // The reference must not be used from here on, as the component goes with its object.
    engine::Object::destroy(&ad.object());
    world->step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(Interstitials, WithoutALoadedAdNothingShows) {
    world.emplace(nlohmann::json{{"adBehaviour", "never"}});
    ZorvexInterstitial& ad = wrapper();
    ad.ShowAd();
    world->step(5);
    EXPECT_FALSE(showing());
    EXPECT_TRUE(world->eventNames().empty());
}

TEST_F(Interstitials, FailedLoadsAreRetriedFiveTimesFifteenSecondsOfGameTimeApart) {
    world.emplace(nlohmann::json{{"adBehaviour", "never"}});
    // Added before the wrapper is created, so that the first failure is recorded too.
    world->services().ads().interstitial().loadFailed.add(
        this, [this](const std::string&) { loadFailures.push_back(engine::Time::timeAsDouble()); });
    ZorvexInterstitial& ad = wrapper();
    // 500 frames of 0.25 s are 125 s. Five waits of 15 s take 75 s, so enough time is left for a
    // sixth retry to show up if the limit did not hold.
    for (int i = 0; i < 500; ++i) world->runtime->stepFrame(0.25);

    // The first load is not a retry, hence the one added to the limit.
    ASSERT_EQ(loadFailures.size(), 1u + GameConst::Interstitial::NUMBER_REQUEST_FAIL);
    for (std::size_t i = 1; i < loadFailures.size(); ++i) {
        EXPECT_GE(loadFailures[i] - loadFailures[i - 1], GameConst::Interstitial::TIME_DELAY - 1e-6);
        // The upper bound leaves room for two frames of 0.25 s and a little more, since a wait can
        // only end on a frame.
        EXPECT_LT(loadFailures[i] - loadFailures[i - 1], GameConst::Interstitial::TIME_DELAY + 0.6);
    }
    EXPECT_EQ(ad.adRequestCount(), GameConst::Interstitial::NUMBER_REQUEST_FAIL);
    world->services().ads().interstitial().loadFailed.remove(this);
}

TEST_F(Interstitials, ARetryWaitsOutAPause) {
    world.emplace(nlohmann::json{{"adBehaviour", "never"}});
    world->services().ads().interstitial().loadFailed.add(
        this, [this](const std::string&) { loadFailures.push_back(engine::Time::timeAsDouble()); });
    wrapper();
    world->step(3);
    ASSERT_EQ(loadFailures.size(), 1u);
    engine::Time::setTimeScale(0.f);
    // 50 s of frames, more than three delays, pass at scale 0 without a retry.
    for (int i = 0; i < 200; ++i) world->runtime->stepFrame(0.25);
    EXPECT_EQ(loadFailures.size(), 1u);
    engine::Time::setTimeScale(1.f);
    // 17.5 s of running game is enough for one delay of 15 s but not for two, so exactly one more
    // failure is expected.
    for (int i = 0; i < 70; ++i) world->runtime->stepFrame(0.25);
    EXPECT_EQ(loadFailures.size(), 2u);
    world->services().ads().interstitial().loadFailed.remove(this);
}

} // namespace
