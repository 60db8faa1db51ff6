/*
 * Follows configuration values from a fetch to their use. A fetch takes them from the server file
 * or from a cache in the data folder and reports on a worker thread; activate() then makes them
 * current, and getValue() reads them over the defaults. The fixture writes the server file and
 * owns the clock, so expiry is tested to the millisecond without sleeping. Failures, throttling
 * and shutdown are checked by the state handed to the callback and by what the object reports
 * afterwards. The last suite tests ConfigValue's text conversions alone.
 */
#include "ServiceTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/Network.h"
#include "engine/services/RemoteConfig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

using engine::LogCapture;
using engine::LogLevel;
using engine::services::ConfigValue;
using engine::services::DependencyStatus;
using engine::services::FetchFailureReason;
using engine::services::FetchResult;
using engine::services::FetchStatus;
using engine::services::RemoteConfig;
using engine::services::ServiceSettings;
using engine::services::TaskState;
using engine::services::ValueSource;

namespace {

constexpr std::int64_t kStart = 1'700'000'000'000;
// In seconds, as fetch() takes it. The clock runs in milliseconds, so moving it by this much means
// adding 21'600'000.
constexpr double kSixHours = 6 * 3600.0;

class RemoteConfigTest : public testing::Test {
protected:
    services_test::TempDataDir data;
    // Atomic so that the worker thread can read the clock while the test body sets it.
    std::atomic<std::int64_t> now{kStart};

    ServiceSettings settings() const {
        ServiceSettings s;
        s.remoteConfigFile = "remote.json";
        return s;
    }
    // Held by pointer so that a test can replace the object, as a new run would, or destroy it at
    // a chosen moment.
    std::unique_ptr<RemoteConfig> make() {
        return std::make_unique<RemoteConfig>(settings(), [this] { return now.load(); });
    }
    void serve(const std::string& json) { services_test::writeFile(data.file("remote.json"), json); }

    // Turns the asynchronous fetch into a blocking call. The callback refers to a promise on this
    // stack, so the function must not return before the callback has delivered; get() keeps
    // waiting even when the bounded wait has already failed the test. The expiration is the age in
    // seconds below which the cache may answer.
    static FetchResult fetchAndWait(RemoteConfig& config, double expiration) {
        std::promise<FetchResult> done;
        auto result = done.get_future();
        config.fetch(expiration, [&done](const FetchResult& r) { done.set_value(r); });
        EXPECT_TRUE(services_test::arrives(result));
        return result.get();
    }
};

TEST_F(RemoteConfigTest, CompletionsRunOnAWorkerThread) {
    auto config = make();
    serve(R"({"a": 1})");
    std::promise<std::thread::id> checked, fetched;
    auto checkThread = checked.get_future();
    auto fetchThread = fetched.get_future();
    DependencyStatus status = DependencyStatus::Unavailable;
    config->checkAndFixDependencies([&](DependencyStatus s) {
        // Written before set_value, so the test thread, having waited on the future, sees it
        // without a lock or an atomic.
        status = s;
        checked.set_value(std::this_thread::get_id());
    });
    config->fetch(kSixHours, [&](const FetchResult&) { fetched.set_value(std::this_thread::get_id()); });
    ASSERT_TRUE(services_test::arrives(checkThread));
    ASSERT_TRUE(services_test::arrives(fetchThread));
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_NE(checkThread.get(), std::this_thread::get_id());
    EXPECT_NE(fetchThread.get(), std::this_thread::get_id());
}

TEST_F(RemoteConfigTest, ACompletionPostedToTheDispatcherRunsOnTheMainThreadNextFrame) {
    engine::Runtime runtime;
    auto config = make();
    serve(R"({"a": 1})");
    std::promise<void> posted;
    auto postedFuture = posted.get_future();
    std::thread::id ranOn;
    // Stays -1 until the posted action runs, which separates "queued" from "done".
    std::int64_t ranInFrame = -1;
    config->fetch(kSixHours, [&](const FetchResult&) {
        engine::MainThreadDispatcher::post([&] {
            ranOn = std::this_thread::get_id();
            ranInFrame = engine::Time::frameCount();
        });
        // Signalled after post() has returned, so once the wait ends the action is in the queue.
        // The -1 check that follows then shows that the worker did not run it on the spot.
        posted.set_value();
    });
    ASSERT_TRUE(services_test::arrives(postedFuture));
    EXPECT_EQ(ranInFrame, -1);
    // Taken before the step, since step() advances the count: an action posted during frame n has
    // to see n + 1.
    const std::int64_t frame = engine::Time::frameCount();
    runtime.step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(ranInFrame, frame + 1);
}

TEST_F(RemoteConfigTest, AFetchWithinTheExpirationReturnsTheCacheWithoutReadingTheServer) {
    serve(R"({"coins": 10})");
    auto config = make();
    EXPECT_EQ(config->lastFetchStatus(), FetchStatus::NoFetchYet);
    auto first = fetchAndWait(*config, kSixHours);
    EXPECT_EQ(first.state, TaskState::Completed);
    EXPECT_FALSE(first.fromCache);
    EXPECT_EQ(config->lastFetchTime(), kStart);

    // The server now differs from the cache, so the value read later tells which of the two
    // answered.
    serve(R"({"coins": 20})");
    // One millisecond short of expiry: the cache is 21'599'999 ms old against a limit of
    // 21'600'000.
    now = kStart + static_cast<std::int64_t>(kSixHours * 1000) - 1;
    // A new instance, as in the next run: the cache lives in the data folder.
    config = make();
    auto cached = fetchAndWait(*config, kSixHours);
    EXPECT_TRUE(cached.fromCache);
    // An answer from the cache leaves the fetch time alone. If it moved, frequent fetches would
    // keep renewing old values and the server would never be asked.
    EXPECT_EQ(config->lastFetchTime(), kStart);
    config->activate();
    EXPECT_EQ(config->getValue("coins").asLong(), 10);

    // At an age of exactly six hours the cache no longer counts, so the limit itself is outside
    // the valid range.
    now = kStart + static_cast<std::int64_t>(kSixHours * 1000);
    auto fresh = fetchAndWait(*config, kSixHours);
    EXPECT_FALSE(fresh.fromCache);
    EXPECT_EQ(config->lastFetchTime(), now.load());
    config->activate();
    EXPECT_EQ(config->getValue("coins").asLong(), 20);

    serve(R"({"coins": 30})");
    // The clock has not moved since the last fetch, so even an age of 0 is too old for an
    // expiration of 0.
    EXPECT_FALSE(fetchAndWait(*config, 0.0).fromCache) << "no expiration: always ask the server";
}

TEST_F(RemoteConfigTest, AClockSetBackMakesTheCacheStale) {
    serve(R"({"coins": 10})");
    auto config = make();
    fetchAndWait(*config, kSixHours);
    // The cache now has an age of -1000 ms. A plain "age below limit" test would call it fresh,
    // and it would stay so until the clock caught up and six more hours had passed.
    now = kStart - 1000;
    EXPECT_FALSE(fetchAndWait(*config, kSixHours).fromCache);
}

TEST_F(RemoteConfigTest, ActivateMakesFetchedValuesCurrentOverTheDefaults) {
    auto config = make();
    config->setDefaults({{"bonus", "5"}, {"ads_enabled", "true"}});
    serve(R"({"bonus": 8, "event_name": "spring"})");
    EXPECT_EQ(config->getValue("bonus").source(), ValueSource::Default);
    // A key with neither a fetched value nor a default still yields a value, with source Static
    // and number 0, so callers need no check for absence.
    EXPECT_EQ(config->getValue("missing").source(), ValueSource::Static);
    EXPECT_EQ(config->getValue("missing").asLong(), 0);

    EXPECT_FALSE(config->activate()) << "nothing fetched yet";
    fetchAndWait(*config, kSixHours);
    EXPECT_EQ(config->getValue("bonus").asLong(), 5) << "fetched values wait for activate";
    EXPECT_TRUE(config->activate());
    EXPECT_EQ(config->getValue("bonus").asLong(), 8);
    EXPECT_EQ(config->getValue("bonus").source(), ValueSource::Remote);
    EXPECT_EQ(config->getValue("ads_enabled").source(), ValueSource::Default);
    EXPECT_EQ(config->getValue("event_name").asString(), "spring");
    // The union of default and fetched keys in alphabetical order; "bonus" is in both sets but
    // listed once.
    EXPECT_EQ(config->keys(), (std::vector<std::string>{"ads_enabled", "bonus", "event_name"}));

    // Expiration 0 forces a real server read, so activate() returns false because the values are
    // equal, not because the fetch was skipped.
    fetchAndWait(*config, 0.0);
    EXPECT_FALSE(config->activate()) << "the same values again change nothing";
}

struct FailureCase {
    const char* name;
    const char* file;  // nullptr: no file
    bool reachable;
    // Whether an Error line is expected. Unusable content is logged, while a missing file or no
    // connection only faults the fetch.
    bool loggedError;
};

// GoogleTest finds this by argument-dependent lookup; without it, a failing case would be printed
// as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Adds only the parameter interface, because RemoteConfigTest already derives from testing::Test
// and TestWithParam would bring in a second copy of that base.
class FailedFetch : public RemoteConfigTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailedFetch, EndsInFailureAndKeepsTheCurrentValues) {
    const auto& c = GetParam();
    if (c.file) serve(c.file);
    // Process-wide state. The fixture's TempDataDir sets it to true before the body runs and again
    // afterwards, so the offline case does not affect later tests.
    engine::services::Network::setInternetReachable(c.reachable);
    auto config = make();
    config->setDefaults({{"bonus", "5"}});
    LogCapture log;
    auto result = fetchAndWait(*config, kSixHours);
    EXPECT_EQ(result.state, TaskState::Faulted);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(config->lastFetchStatus(), FetchStatus::Failure);
    EXPECT_EQ(config->lastFetchFailureReason(), FetchFailureReason::Error);
    // The time records successful fetches only, so a first fetch that fails leaves it at 0.
    EXPECT_EQ(config->lastFetchTime(), 0);
    EXPECT_FALSE(config->activate());
    EXPECT_EQ(config->getValue("bonus").source(), ValueSource::Default);
    EXPECT_EQ(log.count(LogLevel::Error), c.loggedError ? 1 : 0);
}

// The offline case serves valid JSON, so its failure can come only from reachability and not from
// the content.
INSTANTIATE_TEST_SUITE_P(Cases, FailedFetch,
                         testing::Values(FailureCase{"malformed", R"({"bonus": )", true, true},
                                         FailureCase{"notAnObject", R"([1, 2])", true, true},
                                         FailureCase{"missing", nullptr, true, false},
                                         FailureCase{"offline", R"({"bonus": 8})", false, false}),
                         [](const testing::TestParamInfo<FailureCase>& tp) { return tp.param.name; });

TEST_F(RemoteConfigTest, AThrottledServerRefusesTheFetchUntilItsEndTime) {
    serve(R"({"bonus": 8})");
    ServiceSettings s = settings();
    s.remoteConfigThrottleSeconds = 120.0;
    RemoteConfig config(s, [this] { return now.load(); });
    auto result = fetchAndWait(config, kSixHours);
    EXPECT_EQ(result.state, TaskState::Faulted);
    EXPECT_EQ(config.lastFetchStatus(), FetchStatus::Failure);
    EXPECT_EQ(config.lastFetchFailureReason(), FetchFailureReason::Throttled);
    // The refusal lasts 120 s from the time of the fetch, given in clock milliseconds.
    EXPECT_EQ(config.throttledEndTime(), kStart + 120'000);
    EXPECT_FALSE(config.activate());
    // No defaults were set and the refused values never arrived, so the lookup falls through to
    // Static.
    EXPECT_EQ(config.getValue("bonus").source(), ValueSource::Static);
}

TEST_F(RemoteConfigTest, OfflineTheCacheStillAnswers) {
    serve(R"({"bonus": 8})");
    auto config = make();
    fetchAndWait(*config, kSixHours);
    // Switched off only after the first fetch has filled the cache. The clock stands still, so the
    // cache is within its six hours and is used before reachability matters.
    engine::services::Network::setInternetReachable(false);
    auto result = fetchAndWait(*config, kSixHours);
    EXPECT_EQ(result.state, TaskState::Completed);
    EXPECT_TRUE(result.fromCache);
}

TEST_F(RemoteConfigTest, NoServerFileMeansASuccessfulEmptyFetch) {
    // The settings keep their default remoteConfigFile, unlike those from settings(). The fetch
    // then succeeds with no values instead of faulting as it does for a named file that is
    // missing.
    ServiceSettings s;
    RemoteConfig config(s, [this] { return now.load(); });
    auto result = fetchAndWait(config, kSixHours);
    EXPECT_EQ(result.state, TaskState::Completed);
    EXPECT_EQ(config.lastFetchStatus(), FetchStatus::Success);
    EXPECT_TRUE(config.keys().empty());
}

TEST_F(RemoteConfigTest, AnUnreadableCacheIsIgnored) {
    // The fetch time is text, so the age of the cache cannot be known. The fetch must go to the
    // server and leave a warning instead of failing.
    services_test::writeFile(data.file("remote_config_cache.json"), R"({"fetchTime": "soon"})");
    serve(R"({"bonus": 8})");
    auto config = make();
    LogCapture log;
    EXPECT_FALSE(fetchAndWait(*config, kSixHours).fromCache);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "cache"));
}

TEST_F(RemoteConfigTest, PendingWhileQueuedAndCancelledWhenShutDownFirst) {
    serve(R"({"bonus": 8})");
    auto config = make();
    std::promise<void> release;
    auto released = release.get_future().share();
    // Occupies the worker until release is set, so the fetch behind it stays queued and Pending
    // can be observed without a race.
    config->checkAndFixDependencies([released](DependencyStatus) { released.wait(); });

    std::promise<FetchResult> done;
    auto result = done.get_future();
    config->fetch(kSixHours, [&done](const FetchResult& r) { done.set_value(r); });
    EXPECT_EQ(config->lastFetchStatus(), FetchStatus::Pending);

    // The worker is held by the first task until shutdown has begun.
    const int sink = engine::Log::addSink([&release](engine::LogLevel, std::string_view text) {
        if (text.find("cancelling") != std::string_view::npos) release.set_value();
    });
    config.reset();
    // The sink refers to release on this stack, so it has to go before the test returns.
    engine::Log::removeSink(sink);
    ASSERT_TRUE(services_test::arrives(result));
    // Destroying the object still calls the callback of a queued fetch, so a waiting caller gets
    // Cancelled instead of hanging.
    EXPECT_EQ(result.get().state, TaskState::Cancelled);
}

struct ConversionCase {
    const char* text;
    bool asBool;
    double asDouble;
    std::int64_t asLong;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ValueConversion : public testing::TestWithParam<ConversionCase> {};

// Each conversion works from the same text on its own: "2" is 2 as a number yet false as a bool,
// and "yes" is true yet 0 as a number.
TEST_P(ValueConversion, ReadsTheTextAsEachType) {
    const auto& c = GetParam();
    const ConfigValue value(c.text, ValueSource::Remote);
    EXPECT_EQ(value.asString(), c.text);
    EXPECT_EQ(value.asBool(), c.asBool);
    EXPECT_DOUBLE_EQ(value.asDouble(), c.asDouble);
    EXPECT_EQ(value.asLong(), c.asLong);
}

// Numbers may have spaces around them or a plus sign, but the whole text must parse, so "12abc"
// gives 0. Fractions are cut toward zero: -3.75 becomes -3, not -4. "1e30" fits a double but not a
// long, which gives 0. The largest 64-bit integer must come back exact, which a detour through
// double would not allow, as it rounds up to 2^63. Cases are named by index because test names
// cannot hold such characters.
INSTANTIATE_TEST_SUITE_P(Texts, ValueConversion,
                         testing::Values(ConversionCase{"true", true, 0.0, 0}, ConversionCase{"TRUE", true, 0.0, 0},
                                         ConversionCase{"t", true, 0.0, 0}, ConversionCase{"yes", true, 0.0, 0},
                                         ConversionCase{"Y", true, 0.0, 0}, ConversionCase{"on", true, 0.0, 0},
                                         ConversionCase{"1", true, 1.0, 1}, ConversionCase{"0", false, 0.0, 0},
                                         ConversionCase{"false", false, 0.0, 0}, ConversionCase{"", false, 0.0, 0},
                                         ConversionCase{"2", false, 2.0, 2}, ConversionCase{" 42 ", false, 42.0, 42},
                                         ConversionCase{"+7", false, 7.0, 7}, ConversionCase{"-3.75", false, -3.75, -3},
                                         ConversionCase{"1e3", false, 1000.0, 1000},
                                         ConversionCase{"9223372036854775807", false, 9223372036854775807.0,
                                                        9223372036854775807},
                                         ConversionCase{"1e30", false, 1e30, 0}, ConversionCase{"12abc", false, 0.0, 0},
                                         ConversionCase{"nan", false, 0.0, 0},
                                         ConversionCase{"{\"a\":1}", false, 0.0, 0}),
                         [](const testing::TestParamInfo<ConversionCase>& tp) { return "t" + std::to_string(tp.index); });

} // namespace
