/*
 * Checks the file of JSON lines that Analytics writes, in which each accepted call adds an object
 * with time, kind, name and params. The tests log through the object and read the file back while
 * it is still alive, so a line must have reached the file by the time the call returns. Rejected
 * names and values show up as warnings instead, which a LogCapture made before the calls counts.
 */
#include "ServiceTestSupport.h"

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using engine::LogCapture;
using engine::LogLevel;
using engine::services::Analytics;
using engine::services::AnalyticsParam;

namespace {

// 2024-03-09T16:00:00.250Z
constexpr std::int64_t kNow = 1710000000250;

// Uses ordered_json because the plain json type sorts its keys, which would hide the order the
// parameters were written in.
std::vector<nlohmann::ordered_json> readLines(const std::string& path) {
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream in(services_test::readFile(path));
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::ordered_json::parse(line));  // throws if a line is not JSON
    }
    return lines;
}

class AnalyticsFile : public testing::Test {
protected:
    // Declared before analytics, so the folder exists when that is built and is removed after it.
    services_test::TempDataDir data;
    // A fixed clock makes the time field the same in every run, so it can be compared exactly.
    Analytics analytics{[] { return kNow; }};
    std::vector<nlohmann::ordered_json> lines() { return readLines(analytics.filePath()); }
};

TEST_F(AnalyticsFile, AnEventIsOneJsonLineWithTypedParametersInOrder) {
    // 9'000'000'000 does not fit in 32 bits, so reading it back whole shows that integers keep 64
    // bits on their way to the file.
    analytics.logEvent("level_event", {{"state", std::string("win")}, {"level", std::int64_t{12}},
                                       {"big", std::int64_t{9'000'000'000}}, {"difficulty", std::string("HARD")}});
    analytics.logEvent("play_endless");
    const auto all = lines();
    ASSERT_EQ(all.size(), 2u);
    const auto& e = all[0];
    // The clock counts milliseconds since 1970, so the last three digits of kNow, 250, become the
    // .250 here.
    EXPECT_EQ(e["time"], "2024-03-09T16:00:00.250Z");
    EXPECT_EQ(e["kind"], "event");
    EXPECT_EQ(e["name"], "level_event");
    std::vector<std::string> order;
    for (const auto& [key, value] : e["params"].items()) order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"state", "level", "big", "difficulty"}));
    EXPECT_TRUE(e["params"]["state"].is_string());
    EXPECT_TRUE(e["params"]["level"].is_number_integer());
    EXPECT_EQ(e["params"]["big"].get<std::int64_t>(), 9'000'000'000);
    EXPECT_TRUE(all[1]["params"].empty());
}

TEST_F(AnalyticsFile, UserPropertyUserIdAndScreenAreRecorded) {
    // These share the file with the events and are told apart by kind. The property, the id or the
    // screen goes into name, and a second argument goes into params.
    analytics.setUserProperty("current_level", "7");
    analytics.setUserId("1710000000000-123");
    analytics.setCurrentScreen("MainMenu", "LobbyScreen");
    const auto all = lines();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]["kind"], "userProperty");
    EXPECT_EQ(all[0]["name"], "current_level");
    EXPECT_EQ(all[0]["params"]["value"], "7");
    EXPECT_EQ(all[1]["kind"], "userId");
    EXPECT_EQ(all[1]["name"], "1710000000000-123");
    EXPECT_EQ(all[2]["kind"], "screen");
    EXPECT_EQ(all[2]["name"], "MainMenu");
    EXPECT_EQ(all[2]["params"]["class"], "LobbyScreen");
}

struct NameCase {
    std::string name;
    bool valid;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class EventName : public testing::TestWithParam<NameCase> {};

// A valid name gives one line and no warning, an invalid one no line and exactly one warning, so a
// name can't be dropped silently.
TEST_P(EventName, IsCheckedAsTheRealServiceDoes) {
    services_test::TempDataDir data;
    LogCapture log;
    Analytics analytics{[] { return kNow; }};
    analytics.logEvent(GetParam().name);
    const auto all = readLines(analytics.filePath());
    EXPECT_EQ(all.size(), GetParam().valid ? 1u : 0u);
    EXPECT_EQ(log.count(LogLevel::Warning), GetParam().valid ? 0 : 1);
}

// The cases sit at the edges of the rules: 40 characters pass and 41 fail, the first must be a
// letter, the rest may be ASCII letters, digits or underscores, and three prefixes are refused.
// The tests are named by index, since names such as "has space" are not allowed in a GoogleTest
// name.
INSTANTIATE_TEST_SUITE_P(Names, EventName,
                         testing::Values(NameCase{"a", true}, NameCase{"level_event", true}, NameCase{"A1_b", true},
                                         NameCase{std::string(40, 'x'), true}, NameCase{"", false},
                                         NameCase{std::string(41, 'x'), false}, NameCase{"1st_event", false},
                                         NameCase{"_event", false}, NameCase{"has space", false},
                                         NameCase{"dash-ed", false}, NameCase{"caf\xc3\xa9", false},
                                         NameCase{"firebase_x", false}, NameCase{"google_x", false},
                                         NameCase{"ga_x", false}),
                         [](const testing::TestParamInfo<NameCase>& tp) { return "n" + std::to_string(tp.index); });

TEST_F(AnalyticsFile, ABadParameterIsDroppedAndTheEventKept) {
    LogCapture log;
    analytics.logEvent("craft", {{"bad name", std::int64_t{1}}, {"rarity", std::string("EPIC")}});
    analytics.setUserProperty("a_property_name_past_24_chars", "1");
    analytics.setUserProperty("long_value", std::string(37, 'v'));
    const auto all = lines();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]["params"].size(), 1u);
    EXPECT_EQ(all[0]["params"]["rarity"], "EPIC");
    // One warning for the parameter name with a space, one for the property name of 29 characters
    // and one for the value of 37. Neither property writes a line, which leaves the event's line
    // alone in the file.
    EXPECT_EQ(log.count(LogLevel::Warning), 3);
}

TEST_F(AnalyticsFile, LongTextsAreCutAndBrokenTextStillMakesValidJson) {
    // The bytes ff and fe never occur in valid UTF-8, and by default the JSON library throws when
    // it writes such text. The line must still be written, and lines() must be able to parse it.
    analytics.logEvent("using_item", {{"item", std::string(150, 'i')}, {"raw", std::string("\xff\xfe")}});
    const auto all = lines();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]["params"]["item"].get<std::string>().size(), Analytics::kMaxStringValueLength);
}

TEST(Analytics, AnUnwritableFileIsReportedOnceAndNeverStopsTheGame) {
    services_test::TempDataDir data;
    Analytics analytics;
    // A directory can't be opened as a file for writing, so each write fails without any change to
    // permissions.
    std::filesystem::create_directory(analytics.filePath());  // a folder where the file should be
    LogCapture log;
    analytics.logEvent("no_video");
    analytics.logEvent("request_video");
    analytics.setUserId("x");
    // Three calls fail but only the first is reported, so a lasting fault does not fill the log.
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "analytics.jsonl"));
}

} // namespace
