/*
 * Drives AdMediation frame by frame through a Runtime and compares what the journal recorded with
 * the expected events. The order of a run is to subscribe the journal, call init, wait out the
 * fill delay, show an ad and run frames until its events have come. Two parameterised suites take
 * a rewarded video and an interstitial through the listed behaviours. The single tests cover calls
 * made too early, pausing, closing by hand, clicks and destruction with work still pending.
 */
#include "AdJournal.h"
#include "ServiceTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/AdMediation.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <memory>

using engine::Runtime;
using engine::services::AdBehaviour;
using engine::services::AdKind;
using engine::services::AdMediation;
using engine::services::ServiceSettings;
using services_test::AdJournal;
using Events = std::vector<std::string>;

namespace {

// At the 60 frames a second runSeconds counts with, the fill takes 15 frames and an ad 60.
constexpr double kFill = 0.25;
constexpr double kDuration = 1.0;

ServiceSettings settingsFor(AdBehaviour behaviour) {
    ServiceSettings s;
    s.adBehaviour = behaviour;
    s.adFillDelaySeconds = kFill;
    s.adDurationSeconds = kDuration;
    return s;
}

// Adding 0.5 makes the cast round to the nearest frame: kFill + 0.1 is 0.35 s, or 21 frames, even
// if the product comes out just under 21.
void runSeconds(Runtime& runtime, double seconds) {
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    runtime.runFrames(frames);
}

// Journal first: it must outlive the runtime and the ads.
struct AdFixture {
    // Declared before the rest, so the folder is there when the ads are built and goes last.
    services_test::TempDataDir data;
    AdJournal journal;
    Runtime runtime;
    AdMediation ads;

    // Subscribes before init so the journal misses nothing, waits past the fill delay, then clears
    // the list. A test thus starts with the fill behind it and no events from it.
    explicit AdFixture(AdBehaviour behaviour) : ads(settingsFor(behaviour)) {
        journal.listen(ads);
        ads.init("test-key");
        runSeconds(runtime, kFill + 0.1);
        journal.events.clear();
    }
};

struct RewardedCase {
    const char* name;
    AdBehaviour behaviour;
    Events events;
    // Whether closed has already come at three quarters of the video's length.
    bool closesBeforeEnd;
};

// GoogleTest finds this overload by argument type and prints the name in failure messages in place
// of the raw bytes.
void PrintTo(const RewardedCase& c, std::ostream* os) { *os << c.name; }

class RewardedOutcome : public testing::TestWithParam<RewardedCase> {};

TEST_P(RewardedOutcome, EventsInOrderAndTheRewardOnlyForAWholeVideo) {
    const auto& c = GetParam();
    AdFixture f(c.behaviour);
    // Read before the show, because showing uses the ad up: available:false follows right after
    // opened.
    const bool available = f.ads.isRewardedVideoAvailable();
    f.ads.showRewardedVideo("revive");

    // 45 of the video's 60 frames, so only an early close can have been reported by now.
    runSeconds(f.runtime, kDuration * 0.75);
    EXPECT_EQ(f.journal.count("closed") == 1, c.closesBeforeEnd);

    // Another 105 frames cover the rest of the video and leave time for the next fill, so the
    // final available:true is in the list too.
    runSeconds(f.runtime, kDuration + kFill + 0.5);
    EXPECT_EQ(f.journal.events, c.events);
    EXPECT_EQ(available, c.behaviour != AdBehaviour::Never);
    EXPECT_EQ(f.journal.count("closed") + f.journal.count("showFailed"), 1) << "every show gets one answer";
    EXPECT_FALSE(f.journal.offMainThread);
    EXPECT_FALSE(f.ads.showing());
}

// Never and Fails both end in a single showFailed; the availability read before the show tells
// them apart, false for Never and true for Fails. ClosedEarly lacks both ended and the reward.
INSTANTIATE_TEST_SUITE_P(
    Behaviours, RewardedOutcome,
    testing::Values(
        RewardedCase{"available", AdBehaviour::Available,
                     {"opened", "available:false", "started", "ended", "rewarded:revive", "closed", "available:true"},
                     false},
        RewardedCase{"never", AdBehaviour::Never, {"showFailed"}, false},
        RewardedCase{"fails", AdBehaviour::Fails, {"showFailed"}, false},
        RewardedCase{"closedEarly", AdBehaviour::ClosedEarly,
                     {"opened", "available:false", "started", "closed", "available:true"}, true}),
    [](const testing::TestParamInfo<RewardedCase>& tp) { return tp.param.name; });

TEST(AdMediation, EveryShowIsAnsweredEvenWithoutAnAd) {
    services_test::TempDataDir data;
    AdJournal journal;
    Runtime runtime;
    AdMediation ads(settingsFor(AdBehaviour::Available));
    journal.listen(ads);

    // Without init neither kind has an ad, yet both calls are answered on the next frame, in the
    // order they were made.
    ads.showRewardedVideo("before_init");
    ads.showInterstitial();
    runtime.step();
    EXPECT_EQ(journal.events, (Events{"showFailed", "i.showFailed"}));

    ads.init("test-key");
    // Asked while the fill is still pending. Its answer is cleared along with the fill's events,
    // so what matters here is that the shows below still work.
    ads.showRewardedVideo("not_filled_yet");
    runSeconds(runtime, kFill + 0.1);
    journal.events.clear();

    ads.showRewardedVideo("first");
    // Refused because the first video is on screen. The refusal must not disturb that video, which
    // still reaches its reward and its one close.
    ads.showRewardedVideo("while_first_shows");
    runSeconds(runtime, kDuration + 0.5);
    EXPECT_EQ(journal.count("showFailed"), 1);
    EXPECT_EQ(journal.count("closed"), 1);
    EXPECT_EQ(journal.count("rewarded:first"), 1);
    EXPECT_EQ(journal.count("rewarded:while_first_shows"), 0);
}

TEST(AdMediation, EventsComeOnALaterFrameNeverInsideTheCall) {
    services_test::TempDataDir data;
    AdJournal journal;
    std::vector<std::string> hooks;
    Runtime runtime;
    AdMediation ads(settingsFor(AdBehaviour::Available));
    journal.listen(ads);
    ads.init("test-key");
    EXPECT_TRUE(journal.events.empty());
    runSeconds(runtime, kFill + 0.1);
    journal.events.clear();

    // Asks from inside a component's update, where an event raised too early would land in the
    // same frame.
    auto& caller = engine::Object::create("caller").addComponent<testing_support::Recorder>(hooks, "caller");
    bool asked = false;
    caller.onUpdate = [&] {
        // The second step updates the component again; without the flag it would ask for another
        // show.
        if (asked) return;
        asked = true;
        ads.showRewardedVideo("bonus");
    };
    runtime.step();
    ASSERT_TRUE(asked);
    // The state changes at once while the events wait: showing() is already true with the journal
    // still empty.
    EXPECT_TRUE(ads.showing());
    EXPECT_TRUE(journal.events.empty()) << "not in the frame of the call";
    runtime.step();
    EXPECT_EQ(journal.events, (Events{"opened", "available:false", "started"}));
}

TEST(AdMediation, AdsPlayThroughWhileTheTimeScaleIsZero) {
    AdFixture f(AdBehaviour::Available);
    // The ads must count in unscaled time, since at scale 0 a scaled clock would never reach the
    // end of the fill or of the video.
    engine::Time::setTimeScale(0.f);
    f.ads.loadInterstitial();
    runSeconds(f.runtime, kFill + 0.1);
    f.ads.showInterstitial();
    runSeconds(f.runtime, kDuration + 0.2);
    f.ads.showRewardedVideo("x2_coin");
    runSeconds(f.runtime, kDuration + 0.2);
    EXPECT_EQ(f.journal.count("i.closed"), 1);
    EXPECT_EQ(f.journal.count("rewarded:x2_coin"), 1);
    EXPECT_EQ(f.journal.count("closed"), 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.f) << "the stand-in leaves the time scale to the game";
}

TEST(AdMediation, ClosingBeforeTheEndForfeitsTheReward) {
    AdFixture f(AdBehaviour::Available);
    f.ads.showRewardedVideo("get_skin");
    // 30 of 60 frames, which puts the remaining time strictly between 0 and the full length.
    runSeconds(f.runtime, kDuration / 2);
    ASSERT_TRUE(f.ads.showing());
    EXPECT_EQ(f.ads.shownKind(), AdKind::RewardedVideo);
    EXPECT_GT(f.ads.remainingSeconds(), 0.0);
    EXPECT_LT(f.ads.remainingSeconds(), kDuration);
    f.ads.close();
    // showing() turns false inside the call, before another frame runs. The full second that
    // follows would let a countdown left running report ended or the reward.
    EXPECT_FALSE(f.ads.showing());
    runSeconds(f.runtime, kDuration);
    EXPECT_EQ(f.journal.count("closed"), 1);
    EXPECT_EQ(f.journal.count("ended"), 0);
    EXPECT_EQ(f.journal.count("rewarded:get_skin"), 0);
}

TEST(AdMediation, TheCountDownHoldsWhileTheApplicationIsPaused) {
    AdFixture f(AdBehaviour::Available);
    f.ads.showRewardedVideo("free_coin");
    runSeconds(f.runtime, 0.2);
    f.ads.onApplicationPause(true);
    const double held = f.ads.remainingSeconds();
    // Twice the whole length of the video; a countdown that kept running would have ended the ad
    // long before.
    runSeconds(f.runtime, kDuration * 2);
    EXPECT_DOUBLE_EQ(f.ads.remainingSeconds(), held);
    EXPECT_EQ(f.journal.count("closed"), 0);
    f.ads.onApplicationPause(false);
    // About 0.8 s was left at the pause, so one more second reaches the reward.
    runSeconds(f.runtime, kDuration);
    EXPECT_EQ(f.journal.count("rewarded:free_coin"), 1);
}

// A backend with a window: nobody presses the placeholder's button but the player.
class WindowBackend final : public engine::PlatformBackend {
public:
    bool headless() const override { return false; }
    void pollEvents(engine::Input&) override {}
    double now() const override { return clock_; }
    // Moves the clock on by a sixtieth of a second instead of sleeping, in step with the frames
    // runSeconds counts.
    void pace(double, int) override { clock_ += 1.0 / 60.0; }
    bool quitRequested() const override { return false; }

private:
    double clock_ = 0.0;
};

TEST(AdMediation, InAWindowAFinishedVideoWaitsForTheCloseButton) {
    services_test::TempDataDir data;
    AdJournal journal;
    Runtime runtime;
    // With the runtime's own backend, as in the other tests, a finished video closes by itself;
    // this backend reports a window, so it must wait.
    runtime.setBackend(std::make_unique<WindowBackend>());
    AdMediation ads(settingsFor(AdBehaviour::Available));
    journal.listen(ads);
    ads.init("test-key");
    runSeconds(runtime, kFill + 0.1);

    ads.showRewardedVideo("double_reward");
    // Three times the video's length: the reward comes when the countdown ends, but closed comes
    // only after close().
    runSeconds(runtime, kDuration * 3);
    EXPECT_TRUE(ads.showing());
    EXPECT_EQ(ads.remainingSeconds(), 0.0);
    EXPECT_EQ(journal.count("rewarded:double_reward"), 1);
    EXPECT_EQ(journal.count("closed"), 0);
    ads.close();
    runtime.step();
    EXPECT_EQ(journal.count("closed"), 1);
}

// The load and the show have separate lists because the journal is cleared between them.
struct InterstitialCase {
    const char* name;
    AdBehaviour behaviour;
    Events afterLoad;
    Events afterShow;
};

void PrintTo(const InterstitialCase& c, std::ostream* os) { *os << c.name; }

class InterstitialFlow : public testing::TestWithParam<InterstitialCase> {};

TEST_P(InterstitialFlow, LoadReadyShow) {
    const auto& c = GetParam();
    AdFixture f(c.behaviour);
    // Init fills the rewarded video but not the interstitial, which has to be loaded on request,
    // so it is not ready even after the fixture's wait.
    EXPECT_FALSE(f.ads.isInterstitialReady());
    f.ads.loadInterstitial();
    runSeconds(f.runtime, kFill + 0.1);
    EXPECT_EQ(f.journal.events, c.afterLoad);
    EXPECT_EQ(f.ads.isInterstitialReady(), c.afterLoad == Events{"i.ready"});

    f.journal.events.clear();
    // For Never the load has failed, so this also covers a show with nothing loaded, which must
    // answer i.showFailed.
    f.ads.showInterstitial();
    EXPECT_FALSE(f.ads.isInterstitialReady()) << "a loaded interstitial is used by its show";
    runSeconds(f.runtime, kDuration + 0.5);
    EXPECT_EQ(f.journal.events, c.afterShow);
    EXPECT_FALSE(f.journal.offMainThread);
}

// Never fails at the load, while Fails loads well and fails at the show. ClosedEarly expects the
// same events as Available, as an interstitial has no ended or reward to lose.
INSTANTIATE_TEST_SUITE_P(
    Behaviours, InterstitialFlow,
    testing::Values(
        InterstitialCase{"available", AdBehaviour::Available, {"i.ready"}, {"i.opened", "i.showSucceeded", "i.closed"}},
        InterstitialCase{"never", AdBehaviour::Never, {"i.loadFailed"}, {"i.showFailed"}},
        InterstitialCase{"fails", AdBehaviour::Fails, {"i.ready"}, {"i.showFailed"}},
        InterstitialCase{"closedEarly", AdBehaviour::ClosedEarly, {"i.ready"},
                         {"i.opened", "i.showSucceeded", "i.closed"}}),
    [](const testing::TestParamInfo<InterstitialCase>& tp) { return tp.param.name; });

TEST(AdMediation, InterstitialLoadsAreAnsweredAndClicksReported) {
    services_test::TempDataDir data;
    AdJournal journal;
    Runtime runtime;
    AdMediation ads(settingsFor(AdBehaviour::Available));
    journal.listen(ads);

    // Answered on the next frame rather than held back until init.
    ads.loadInterstitial();
    runtime.step();
    EXPECT_EQ(journal.events, (Events{"i.loadFailed"})) << "a load before init fails";

    ads.init("test-key");
    runSeconds(runtime, kFill + 0.1);
    journal.events.clear();
    ads.loadInterstitial();
    ads.loadInterstitial();
    runSeconds(runtime, kFill + 0.1);
    EXPECT_EQ(journal.events, (Events{"i.ready"})) << "one load in flight answers both";
    // Answered on the next frame, without a new 0.25 s fill. The count below is 2 because the
    // earlier i.ready is still in the journal.
    ads.loadInterstitial();
    runtime.step();
    EXPECT_EQ(journal.count("i.ready"), 2) << "loading a ready interstitial reports it ready";

    ads.showInterstitial();
    // Lets the ad open first, so that the click falls on an ad already on screen.
    runtime.runFrames(2);
    ads.click();
    runtime.step();
    EXPECT_EQ(journal.count("i.clicked"), 1);
}

TEST(AdMediation, AnEmptyAppKeyIsWarnedAboutButAdsStillServe) {
    services_test::TempDataDir data;
    // Must exist before init, as it has to catch the warning logged there.
    engine::LogCapture log;
    AdJournal journal;
    Runtime runtime;
    AdMediation ads(settingsFor(AdBehaviour::Available));
    journal.listen(ads);
    ads.init("");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "adsAppKey"));
    runSeconds(runtime, kFill + 0.1);
    EXPECT_TRUE(ads.isRewardedVideoAvailable());
}

TEST(AdMediation, NothingArrivesOnceTheStandInIsGone) {
    services_test::TempDataDir data;
    AdJournal journal;
    Runtime runtime;
    // Held by pointer so it can be destroyed while the fill is still pending and the runtime lives
    // on. A callback left behind in the runtime would show up in the journal.
    auto ads = std::make_unique<AdMediation>(settingsFor(AdBehaviour::Available));
    journal.listen(*ads);
    ads->init("test-key");
    ads.reset();
    runSeconds(runtime, kFill + 0.1);
    EXPECT_TRUE(journal.events.empty());
}

} // namespace
