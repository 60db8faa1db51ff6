/*
 * Starts the game's services inside a fresh world and checks what they leave behind. A typical
 * test writes the JSON the fetch should find into the world's folder, adds the component under
 * test and steps frames until a log line or a state shows up. Results are then read back through
 * the log capture, the recorded analytics lines and the static getters of ZorvexRemoteConfig.
 * Files and scripted dependencies go in before the first step, because the start work already runs
 * in that frame.
 */
#include "support/FreshWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/core/enums/GameConst.h"
#include "foundation/services/GameServices.h"
#include "foundation/services/InitAppFlyer.h"
#include "foundation/services/ServiceObjects.h"
#include "foundation/services/ZorvexRemoteConfig.h"
#include "foundation/services/ZorvexRewardAds.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_support::FreshWorld;
using Status = ServiceDependencies::Status;

// Dependencies that answer as told; the fix completes on a thread of its own, as a phone's
// service does, and each check notes the thread it ran on.
class ScriptedDependencies final : public ServiceDependencies {
public:
    // The thread notes go into a vector owned by the caller, so the test can still read them after
    // handing this object over to the services.
    ScriptedDependencies(std::vector<Status> answers, bool throws, std::vector<std::thread::id>& checkThreads)
        : answers_(std::move(answers)), throws_(throws), checkThreads_(checkThreads) {}
    ~ScriptedDependencies() override {
        // Destroying a std::thread that is still joinable ends the program, and joining one that
        // never ran throws. The test covers both: cases without a fix leave fixer_ empty.
        if (fixer_.joinable()) fixer_.join();
    }

    Status Check() override {
        // Noted before the throw, so a failing check is counted too and the test's wait for one
        // check can end.
        checkThreads_.push_back(std::this_thread::get_id());
        if (throws_) throw std::runtime_error("the service is broken");
        // Answers are used up in order. Once the script is empty the answer is Unavailable, so a
        // surplus check can never turn a failing case into a start.
        const Status answer = answers_.empty() ? Status::Unavailable : answers_.front();
        if (!answers_.empty()) answers_.erase(answers_.begin());
        return answer;
    }
    void FixAsync(std::function<void()> done) override {
        // The callback runs on the new thread, so whoever asked for the fix has to bring control
        // back to the main thread. One object can take one fix: assigning over a thread that is
        // still joinable would end the program.
        fixer_ = std::thread([done = std::move(done)] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            done();
        });
    }

private:
    std::vector<Status> answers_;
    bool throws_;
    std::vector<std::thread::id>& checkThreads_;
    std::thread fixer_;
};

// One scripted start and its outcome. A null error means that not a single error line may be
// logged, not merely that the text is unchecked.
struct StartupCase {
    const char* name;
    std::vector<Status> answers;
    bool throws;
    bool started;
    const char* error;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const StartupCase& c, std::ostream* out) { *out << c.name; }

class ServiceStartup : public ::testing::TestWithParam<StartupCase> {
protected:
    // Declared ahead of world, so it is destroyed after it and outlasts anything the world tears
    // down that still holds the reference.
    std::vector<std::thread::id> checkThreads;
    std::optional<FreshWorld> world;
};

TEST_P(ServiceStartup, ChecksFixesOnAWorkerAndGoesOnOnTheMainThread) {
    const StartupCase& c = GetParam();
    world.emplace();
    engine::LogCapture log;
    GameServices& services = engine::Object::create("GameServices").addComponent<GameServices>();
    // Has to happen between adding the component and the first step, or the start would not see
    // the script.
    services.SetDependencies(std::make_unique<ScriptedDependencies>(c.answers, c.throws, checkThreads));
    // The second check follows the fix, which completes on its own thread.
    const std::size_t checks = c.throws ? 1 : c.answers.size();
    // The count shows how far the start has come: two checks for a case with a fix, one for a case
    // that answers or throws at once.
    ASSERT_TRUE(world->stepUntil([&] { return checkThreads.size() >= checks; }));
    // Where no start is expected the condition is true from the outset, so only the wait above
    // counts. Otherwise the rewarded ads becoming ready marks the end of the chain.
    ASSERT_TRUE(world->stepUntil([&] { return !c.started || ZorvexRewardAds::Instance().isInit(); }));

    EXPECT_EQ(services.firebaseInitialized(), c.started);
    EXPECT_EQ(ZorvexRemoteConfig::isInit(), c.started);
    // The test's own thread steps the world. A second check made straight from the fix's callback
    // would carry the worker's id and fail here.
    for (const auto& id : checkThreads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(log.contains(engine::LogLevel::Info, "Fetching data..."), c.started);
    if (c.error) {
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.error));
    } else {
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    }
    // The user id must be the attribution's device id, and a start that failed must not have set
    // one at all.
    bool userIdSet = false;
    for (const auto& line : world->analytics()) {
        if (line.kind == "userId") {
            userIdSet = true;
            EXPECT_EQ(line.name, world->services().attribution().deviceId());
        }
    }
    EXPECT_EQ(userIdSet, c.started);
}

// The lambda turns each name into the test's suffix, so names have to be unique and hold only
// letters, digits and underscores. StillUnavailable uses up both answers, the one before the fix
// and the one after it, and then expects the error.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ServiceStartup,
    ::testing::Values(StartupCase{"AvailableAtOnce", {Status::Available}, false, true, nullptr},
                      StartupCase{"AvailableAfterTheFix", {Status::Unavailable, Status::Available}, false, true,
                                  nullptr},
                      StartupCase{"StillUnavailable", {Status::Unavailable, Status::Unavailable}, false, false,
                                  "Unavailable"},
                      StartupCase{"CheckThrows", {}, true, false, "the service is broken"}),
    [](const ::testing::TestParamInfo<StartupCase>& tp) { return std::string(tp.param.name); });

TEST(ServiceStartupOnTheDesktop, ConfiguresAndFetchesInTheStartFrameAndActivatesAFrameAfterTheFetch) {
    FreshWorld world(nlohmann::json{{"remoteConfigFile", "server.json"}});
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the services read it.
    std::ofstream(world.folder() / "server.json") << R"({"greeting": "hello", "lives": 3})";
    engine::LogCapture log;
    engine::Object::create("GameServices").addComponent<GameServices>();
    // A single step is enough to configure and to begin the fetch; the values themselves arrive
    // later.
    world.step();
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "RemoteConfig configured and ready!"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Fetching data..."));
    EXPECT_EQ(ZorvexRemoteConfig::GetStringConfig("greeting", "none"), "none") << "not active before the fetch";

    ASSERT_TRUE(world.stepUntil([&] { return log.contains(engine::LogLevel::Info, "Remote data loaded and ready"); }));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Fetch completed successfully!"));
    EXPECT_EQ(ZorvexRemoteConfig::GetStringConfig("greeting", "none"), "hello");
    // The fallback 7 differs from the file's 3, so a getter that quietly fell back would be
    // noticed.
    EXPECT_EQ(ZorvexRemoteConfig::GetIntConfig("lives", 7), 3);
    EXPECT_TRUE(ZorvexRewardAds::Instance().isInit());
}

// The line is the reason expected in the log. It is an information line, since a failed fetch is
// not treated as an error.
struct FailedFetchCase {
    const char* name;
    nlohmann::json settings;
    const char* line;
};

void PrintTo(const FailedFetchCase& c, std::ostream* out) { *out << c.name; }

class FailedFetchAtStart : public ::testing::TestWithParam<FailedFetchCase> {};

TEST_P(FailedFetchAtStart, KeepsTheDefaultsSaysWhyAndStillStartsTheRewardedAds) {
    FreshWorld world(GetParam().settings);
    // Written for both cases. Without a server the settings name another file, and when throttled
    // this file is readable, so only the throttle keeps its 3 from replacing the default 7.
    std::ofstream(world.folder() / "server.json") << R"({"lives": 3})";
    engine::LogCapture log;
    engine::Object::create("GameServices").addComponent<GameServices>();
    ASSERT_TRUE(world.stepUntil([&] { return log.contains(engine::LogLevel::Info, GetParam().line); }));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Fetch encountered an error."));
    EXPECT_EQ(ZorvexRemoteConfig::GetIntConfig("lives", 7), 7);
    EXPECT_TRUE(ZorvexRewardAds::Instance().isInit());
}

// The throttled line is matched only up to its first digits, as the time after them depends on the
// clock.
INSTANTIATE_TEST_SUITE_P(
    Reasons, FailedFetchAtStart,
    ::testing::Values(FailedFetchCase{"NoServer", {{"remoteConfigFile", "missing.json"}}, "Fetch failed for unknown reason"},
                      FailedFetchCase{"Throttled",
                                      {{"remoteConfigFile", "server.json"}, {"remoteConfigThrottleSeconds", 3600}},
                                      "Fetch throttled until 20"}),
    [](const ::testing::TestParamInfo<FailedFetchCase>& tp) { return std::string(tp.param.name); });

struct CacheCase {
    const char* name;
    double ageHours;
    const char* value;
};

void PrintTo(const CacheCase& c, std::ostream* out) { *out << c.name; }

class SixHourCache : public ::testing::TestWithParam<CacheCase> {};

TEST_P(SixHourCache, AFetchWithinSixHoursKeepsTheCachedValues) {
    FreshWorld world(nlohmann::json{{"remoteConfigFile", "server.json"}});
    std::ofstream(world.folder() / "server.json") << R"({"greeting": "from the server"})";
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
    // The age becomes whole milliseconds: 5 h 59 min is 21,540,000 and 6 h 1 min is 21,660,000,
    // either side of the limit of 21,600,000. The minute of margin absorbs the time the test
    // itself takes.
    const auto fetchTime = now - static_cast<std::int64_t>(GetParam().ageHours * 3600.0 * 1000.0);
    // The cached greeting differs from the server's, so the value read at the end tells which
    // source won. The log line awaited below comes in both cases.
    std::ofstream(world.folder() / "remote_config_cache.json")
        << nlohmann::json{{"fetchTime", fetchTime}, {"values", {{"greeting", "cached"}}}}.dump();
    engine::LogCapture log;
    engine::Object::create("GameServices").addComponent<GameServices>();
    ASSERT_TRUE(world.stepUntil([&] { return log.contains(engine::LogLevel::Info, "Remote data loaded and ready"); }));
    EXPECT_EQ(ZorvexRemoteConfig::GetStringConfig("greeting", "none"), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Ages, SixHourCache,
                         ::testing::Values(CacheCase{"FiveHoursFiftyNine", 5.0 + 59.0 / 60.0, "cached"},
                                           CacheCase{"SixHoursOne", 6.0 + 1.0 / 60.0, "from the server"}),
                         [](const ::testing::TestParamInfo<CacheCase>& tp) { return std::string(tp.param.name); });

TEST(RemoteConfigGetters, GiveTheDefaultBeforeSetUpAndForAnUnknownKey) {
    FreshWorld world;
    world.services().remoteConfig().setDefaults({{"lives", "5"}, {"sale", "true"}, {"speed", "1.5"}});
    // The stored default is 5, yet the caller's 7 comes back: before set-up the getters do not
    // consult the configuration.
    EXPECT_EQ(ZorvexRemoteConfig::GetIntConfig("lives", 7), 7);
    engine::LogCapture log;
    ZorvexRemoteConfig::RemoteConfigFirebaseInit();
    // Repeated on purpose; the second call must neither configure again nor log a second line.
    ZorvexRemoteConfig::RemoteConfigFirebaseInit();
    EXPECT_EQ(log.lines().size(), 1u) << "configured once";
    EXPECT_EQ(ZorvexRemoteConfig::GetIntConfig("lives", 7), 5);
    EXPECT_EQ(ZorvexRemoteConfig::GetIntConfig("unknown", 7), 7);
    EXPECT_TRUE(ZorvexRemoteConfig::GetBoolConfig("sale", false));
    // The values are stored as text, and the getter called decides how that text is read.
    EXPECT_FLOAT_EQ(ZorvexRemoteConfig::GetFloatConfig("speed", 0.f), 1.5f);
    EXPECT_EQ(ZorvexRemoteConfig::GetStringConfig("unknown", "fallback"), "fallback");
}

TEST(Attribution, StartsWithTheBuildsIdentifierAndTheObjectThatHearsIt) {
    FreshWorld world;
    engine::Object::create("AppsFlyerObject").addComponent<InitAppFlyer>();
    world.step();
    auto& attribution = world.services().attribution();
    EXPECT_TRUE(attribution.isStarted());
    EXPECT_EQ(attribution.appId(), GameConst::Project::PACKAGE_NAME);
    // The callback name follows the object that carries the component, so renaming the object
    // changes where the answer is sent.
    EXPECT_EQ(attribution.callbackObjectName(), "AppsFlyerObject");
}

// What the game's start scene places: a plain start names the analytics user, starts the
// attribution and fetches the remote configuration.
TEST(ServiceObjects, APlainStartSetsTheUserIdStartsTheAttributionAndFetches) {
    FreshWorld world;
    engine::LogCapture log;
    PlaceServiceObjects();
    ASSERT_TRUE(world.stepUntil([&] { return log.contains(engine::LogLevel::Info, "Remote data loaded and ready"); }));
    EXPECT_TRUE(world.services().attribution().isStarted());
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Fetching data..."));
    std::vector<std::string> userIds;
    for (const auto& line : world.analytics()) {
        if (line.kind == "userId") userIds.push_back(line.name);
    }
    // Comparing the whole list also proves that the id was set exactly once.
    EXPECT_EQ(userIds, std::vector<std::string>{world.services().attribution().deviceId()});
}

} // namespace
