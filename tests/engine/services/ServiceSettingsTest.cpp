/*
 * Checks how service settings are layered. apply() lays a JSON object over existing settings, and
 * an entry it cannot use costs one warning and leaves the earlier value in place. load() stacks
 * two files that way, the one shipped in the assets folder first and the one in the data folder
 * over it. Reading the results against a default-constructed ServiceSettings shows what was left
 * untouched.
 */
#include "ServiceTestSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/services/ServiceSettings.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using engine::LogLevel;
using engine::services::AdBehaviour;
using engine::services::ServiceSettings;

namespace {

struct BadValueCase {
    const char* name;
    // Holds a single mistake, which is why the test can demand exactly one warning.
    const char* json;
};

void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.name; }

class BadSetting : public testing::TestWithParam<BadValueCase> {};

TEST_P(BadSetting, IsWarnedAboutAndKeepsTheDefault) {
    LogCapture log;
    // The last argument only labels the warnings; no file of that name is read here.
    const auto settings =
        ServiceSettings::apply(ServiceSettings{}, nlohmann::json::parse(GetParam().json), "test.json");
    const ServiceSettings defaults;
    // Several fields are compared, not just the one the case names, so a bad entry that spilled
    // into a neighbour would show.
    EXPECT_EQ(settings.adsAppKey, defaults.adsAppKey);
    EXPECT_EQ(settings.internetReachable, defaults.internetReachable);
    EXPECT_EQ(settings.adBehaviour, defaults.adBehaviour);
    EXPECT_EQ(settings.adFillDelaySeconds, defaults.adFillDelaySeconds);
    EXPECT_EQ(settings.adDurationSeconds, defaults.adDurationSeconds);
    EXPECT_EQ(settings.remoteConfigFile, defaults.remoteConfigFile);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "test.json"));
}

// The limits differ by field: a fill delay may be 0 but not negative, while a duration of 0 is
// already refused. Text is not converted, so "5" is no number and "yes" no bool. A misspelt key is
// reported too, and so is a document that is not an object.
INSTANTIATE_TEST_SUITE_P(
    Values, BadSetting,
    testing::Values(BadValueCase{"behaviourUnknown", R"({"adBehaviour": "sometimes"})"},
                    BadValueCase{"behaviourNotText", R"({"adBehaviour": 2})"},
                    BadValueCase{"negativeFillDelay", R"({"adFillDelaySeconds": -1})"},
                    BadValueCase{"zeroDuration", R"({"adDurationSeconds": 0})"},
                    BadValueCase{"durationAsText", R"({"adDurationSeconds": "5"})"},
                    BadValueCase{"reachableAsText", R"({"internetReachable": "yes"})"},
                    BadValueCase{"keyAsNumber", R"({"adsAppKey": 5})"},
                    BadValueCase{"fileAsNull", R"({"remoteConfigFile": null})"},
                    BadValueCase{"unknownKey", R"({"adsKey": "x"})"},
                    BadValueCase{"notAnObject", R"(["adsAppKey"])"}),
    [](const testing::TestParamInfo<BadValueCase>& tp) { return tp.param.name; });

TEST(ServiceSettings, TheDataFolderFileOverridesTheAssetsFile) {
    services_test::TempDataDir data;
    services_test::TempDataDir assets;
    engine::Paths::setAssetsDir(assets.path().string());
    // Constructing the assets folder moved the data path there, so it is pointed back at the data
    // folder.
    engine::Paths::setDataDir(data.path().string());
    services_test::writeFile(assets.file("Config/services.json"),
                             R"({"adsAppKey": "shipped", "applicationId": "com.example", "adBehaviour": "never"})");
    // Only adBehaviour is in both files, and "closedEarly" replaces "never". The other shipped
    // entries survive, so the merge goes key by key and not file by file.
    services_test::writeFile(data.file("services.json"), R"({"adBehaviour": "closedEarly", "adFillDelaySeconds": 0})");

    const auto settings = ServiceSettings::load();
    EXPECT_EQ(settings.adsAppKey, "shipped");
    EXPECT_EQ(settings.applicationId, "com.example");
    EXPECT_EQ(settings.adBehaviour, AdBehaviour::ClosedEarly);
    EXPECT_EQ(settings.adFillDelaySeconds, 0.0);
}

TEST(ServiceSettings, AMalformedFileIsSkippedWithAWarning) {
    services_test::TempDataDir data;
    services_test::TempDataDir assets;
    engine::Paths::setAssetsDir(assets.path().string());
    engine::Paths::setDataDir(data.path().string());
    services_test::writeFile(assets.file("Config/services.json"), R"({"adsAppKey": "shipped"})");
    // Cut off in the middle, so it does not parse. The shipped key must stay in force instead of
    // dropping back to the default.
    services_test::writeFile(data.file("services.json"), R"({"adsAppKey": )");
    LogCapture log;
    const auto settings = ServiceSettings::load();
    EXPECT_EQ(settings.adsAppKey, "shipped");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "services.json"));
}

} // namespace
