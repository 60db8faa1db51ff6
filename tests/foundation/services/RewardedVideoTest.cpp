/*
 * Follows a rewarded video from the request to the answer, at two levels. The pattern tests go
 * through RewardedVideoRequest, which checks the connection and the availability of a video and
 * puts up a ConfirmBox when it refuses. The other tests call the ZorvexRewardAds facade directly
 * and pin down when its callback runs, when it stays silent and how it behaves across scenes and
 * pauses. Everything happens over frames, so the tests step the world and collect answers in
 * callbacks.
 */
#include "support/FreshWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/ui/ConfirmBox.h"
#include "foundation/save/FoundationTemplates.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/services/IronSrcReward.h"
#include "foundation/services/RewardedVideoRequest.h"
#include "foundation/services/ZorvexRewardAds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::FreshWorld;

struct PatternCase {
    const char* name;
    // Handed to the world when it is created; this is what makes the simulated service offline,
    // empty, cut short or failing.
    nlohmann::json settings;
    // The one answer, or none when no video was shown.
    std::optional<ShowResult> result;
    // The box the player sees, if any.
    const char* boxMessage;
    // The exact sequence of event names: the request first, then the outcome if one is logged. A
    // failed or early closed video still counts as "video_ad".
    std::vector<std::string> events;
};

void PrintTo(const PatternCase& c, std::ostream* out) { *out << c.name; }

class RewardedPattern : public ::testing::TestWithParam<PatternCase> {
protected:
    std::vector<ShowResult> results;
    // Plays the part of a caller's reward: 100 for a Finished result and nothing for the others.
    int goldGranted = 0;
    std::optional<FreshWorld> world;
};

// The player hears of a refusal from the box alone: a caller is answered once, for a video
// that was shown, and never reacts on top of the box.
TEST_P(RewardedPattern, AnswersAShownVideoOnceAndGrantsOnlyAWholeVideo) {
    const PatternCase& c = GetParam();
    world.emplace(c.settings);
    RegisterFoundationTemplates();
    engine::Object::create("Ads").addComponent<ZorvexRewardAds>();
    world->step(5);

    RewardedVideoRequest::Show(VideoReason::FREE_COIN, [this](ShowResult r) {
        results.push_back(r);
        if (r == ShowResult::Finished) goldGranted += 100;
    });
    // A refused request never calls back, so waiting is only done where an answer is expected.
    if (c.result) {
        ASSERT_TRUE(world->stepUntil([this] { return !results.empty(); }));
    }
    // Thirty more frames give a second answer or an unwanted box time to appear before the checks.
    world->step(30);

    EXPECT_EQ(results, c.result ? std::vector<ShowResult>{*c.result} : std::vector<ShowResult>{});
    // An empty optional compares unequal to Finished, so the refused cases expect 0 gold as well.
    EXPECT_EQ(goldGranted, c.result == ShowResult::Finished ? 100 : 0);
    // Null when no box was created, which is what the cases with a shown video expect even if the
    // video failed.
    ConfirmBox* box = ConfirmBox::instance();
    if (c.boxMessage) {
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->object().activeSelf());
        EXPECT_EQ(box->title(), GameString::NOTICE);
        EXPECT_EQ(box->message(), c.boxMessage);
        EXPECT_EQ(box->yesText(), GameString::OK);
        EXPECT_TRUE(box->yesShown());
        EXPECT_FALSE(box->noShown());
    } else {
        EXPECT_EQ(box, nullptr);
    }
    EXPECT_EQ(world->eventNames(), c.events);
    // The request and its outcome must carry the same reason; lines of other kinds are passed over
    // because their parameters have another form.
    for (const auto& line : world->analytics()) {
        if (line.kind == "event") {
            EXPECT_EQ(line.params.dump(), R"({"reason":"FREE_COIN"})") << line.name;
        }
    }
}

// NoInternet and NotReady both refuse, but only the second logs "no_video": without a connection
// the request ends before that point. The last three rows do show a video and differ only in the
// result.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedPattern,
    ::testing::Values(
        PatternCase{"NoInternet", {{"internetReachable", false}}, std::nullopt, "No Internet Connection!",
                    {"request_video"}},
        PatternCase{"Ready", {{"adBehaviour", "available"}}, ShowResult::Finished, nullptr,
                    {"request_video", "video_ad"}},
        PatternCase{"NotReady", {{"adBehaviour", "never"}}, std::nullopt, "No Ad available now!",
                    {"request_video", "no_video"}},
        PatternCase{"ClosedEarly", {{"adBehaviour", "closedEarly"}}, ShowResult::Skipped, nullptr,
                    {"request_video", "video_ad"}},
        PatternCase{"Failed", {{"adBehaviour", "fails"}}, ShowResult::Failed, nullptr,
                    {"request_video", "video_ad"}}),
    [](const ::testing::TestParamInfo<PatternCase>& tp) { return std::string(tp.param.name); });

class RewardedAds : public ::testing::Test {
protected:
    std::vector<std::string> journal;
    std::optional<FreshWorld> world;

    // The world must be filled first. The five frames let the facade set itself up and the
    // simulated service load a video, which the tests that call Show right afterwards rely on.
    ZorvexRewardAds& facade() {
        engine::Object::create("Ads").addComponent<ZorvexRewardAds>();
        world->step(5);
        return ZorvexRewardAds::Instance();
    }
};

TEST_F(RewardedAds, TheResultComesAtTheEndOfTheFrameTheVideoClosedIn) {
    world.emplace();
    ZorvexRewardAds& ads = facade();
    std::int64_t closedFrame = -1;
    std::int64_t resultFrame = -1;
    // Listens to the service directly, beside the facade, to learn the frame in which the video
    // closed.
    world->services().ads().rewardedVideo().closed.add(this, [&closedFrame] {
        closedFrame = engine::Time::frameCount();
    });
    ASSERT_TRUE(ads.IsReady());
    ads.Show({}, [&](ShowResult r) {
        EXPECT_EQ(r, ShowResult::Finished);
        resultFrame = engine::Time::frameCount();
    }, VideoReason::REVIVE);
    ASSERT_TRUE(world->stepUntil([&] { return resultFrame >= 0; }));
    // Both start at -1, but the wait above guarantees a real result frame, so a close that was
    // never reported fails here too.
    EXPECT_EQ(resultFrame, closedFrame);
    world->services().ads().rewardedVideo().closed.remove(this);
}

// Unlike RewardedVideoRequest, the facade has no refusal path: without a video the callback is
// dropped, no box or "no_video" event follows, and "video_ad" is logged all the same. A caller
// that waits for the callback would wait forever.
TEST_F(RewardedAds, AShowWithoutAVideoIsNeverAnsweredYetLoggedAsAVideo) {
    world.emplace(nlohmann::json{{"adBehaviour", "never"}});
    ZorvexRewardAds& ads = facade();
    ASSERT_FALSE(ads.IsReady());
    std::vector<ShowResult> results;
    ads.Show({}, [&results](ShowResult r) { results.push_back(r); }, VideoReason::GET_SKIN);
    world->step(30);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(world->eventNames(), std::vector<std::string>{"video_ad"});
}

TEST_F(RewardedAds, AShowBeforeTheFacadeIsSetUpOnlySetsItUp) {
    world.emplace();
    std::vector<ShowResult> results;
    ZorvexRewardAds& ads = engine::Object::create("Ads").addComponent<ZorvexRewardAds>();
    // No frame is stepped after adding the component, so Show finds it not set up. It spends the
    // call on the setup and drops the request, with neither an answer nor an event later.
    ads.Show({}, [&results](ShowResult r) { results.push_back(r); }, VideoReason::REVIVE);
    EXPECT_TRUE(ads.isInit());
    world->step(30);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(world->eventNames().empty());
}

TEST_F(RewardedAds, StrayEventsAfterTheAnswerReachNobody) {
    world.emplace();
    ZorvexRewardAds& ads = facade();
    int answers = 0;
    ads.Show({}, [&answers](ShowResult) { ++answers; }, VideoReason::X2_FREE_CHEST);
    ASSERT_TRUE(world->stepUntil([&] { return answers > 0; }));
    auto& events = world->services().ads().rewardedVideo();
    // Raised by hand after the answer, as a late provider might do; a callback that was still held
    // would run again and raise the count to 2.
    events.rewarded({"X2_FREE_CHEST", "reward", 1});
    events.closed();
    events.showFailed("late");
    world->step(3);
    EXPECT_EQ(answers, 1);
}

TEST_F(RewardedAds, ScenesShareOneProviderAndEachResultGoesToTheLatestShow) {
    world.emplace();
    engine::LogCapture log;
    // Both scenes build their own facade, so the second load puts a new one in the place of the
    // first.
    auto build = [](engine::Scene&) { engine::Object::create("Ads").addComponent<ZorvexRewardAds>(); };
    engine::SceneManager::registerScene("AdsA", build);
    engine::SceneManager::registerScene("AdsB", build);
    std::vector<std::string> answers;

    world->runtime->scenes().loadNow("AdsA");
    world->step(5);
    // Kept as an address to prove below that the provider survives the change of scene while the
    // facade is replaced.
    IronSrcReward* first = &IronSrcReward::Instance();
    ZorvexRewardAds::Instance().Show({}, [&answers](ShowResult) { answers.push_back("A"); }, VideoReason::FREE_FUEL);
    ASSERT_TRUE(world->stepUntil([&] { return answers.size() == 1; }));

    world->runtime->scenes().loadNow("AdsB");
    world->step(5);
    EXPECT_EQ(&IronSrcReward::Instance(), first);
    ASSERT_TRUE(ZorvexRewardAds::Instance().IsReady());
    ZorvexRewardAds::Instance().Show({}, [&answers](ShowResult) { answers.push_back("B"); }, VideoReason::FREE_FUEL);
    ASSERT_TRUE(world->stepUntil([&] { return answers.size() == 2; }));
    world->step(10);

    // A callback left over from the first scene would show up as a second "A" here.
    EXPECT_EQ(answers, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(log.contains(engine::LogLevel::Info, "already initialised"));
    // Scenes are registered through static calls and not in the world, so they are removed here to
    // keep them out of later tests.
    engine::SceneManager::unregisterAll();
}

TEST_F(RewardedAds, APausedApplicationHoldsThePlayingVideo) {
    world.emplace(nlohmann::json{{"adDurationSeconds", 0.5}});
    ZorvexRewardAds& ads = facade();
    std::vector<ShowResult> results;
    ads.Show({}, [&results](ShowResult r) { results.push_back(r); }, VideoReason::REVIVE);
    // Three frames let the video begin before the application is paused.
    world->step(3);
    world->runtime->setApplicationPaused(true);
    // The video lasts only half a second, yet 120 frames under pause bring no answer. After the
    // pause it plays to its end and gives Finished, so the pause neither skips nor fails it.
    world->step(120);
    EXPECT_TRUE(results.empty());
    world->runtime->setApplicationPaused(false);
    ASSERT_TRUE(world->stepUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
}

} // namespace
