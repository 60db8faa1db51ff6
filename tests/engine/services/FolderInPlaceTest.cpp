/*
 * Runs services against a directory that sits where they expect a file. Each case names the path
 * and a callable; the test body creates the directory, begins capturing the log, then runs the
 * callable, which builds its own service. The body checks that nothing is thrown and that an error
 * names the folder, while a callable can add checks on the fallback.
 */
#include "ServiceTestSupport.h"

#include "engine/core/Log.h"
#include "engine/services/Attribution.h"
#include "engine/services/Notifications.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServiceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <future>

using engine::LogCapture;
using engine::LogLevel;
using namespace engine::services;

namespace {

// A folder where a service expects one of its files: the service goes on with its defaults and
// says which file it could not use.
struct FolderCase {
    const char* name;
    const char* folder; // relative to the data folder, or to the assets folder when inAssets
    bool inAssets;
    // Builds its service when called, not when the parameter list is made, because the temporary
    // folders exist only inside the test body.
    std::function<void()> use;
};

class FolderInPlace : public testing::TestWithParam<FolderCase> {};

// The callback fills a promise on this stack, so the function returns only once a result has been
// delivered.
FetchResult fetch(RemoteConfig& config) {
    std::promise<FetchResult> done;
    auto result = done.get_future();
    config.fetch(0, [&done](const FetchResult& r) { done.set_value(r); });
    EXPECT_TRUE(services_test::arrives(result));
    return result.get();
}

TEST_P(FolderInPlace, IsReportedAndTheServiceGoesOn) {
    const auto& c = GetParam();
    services_test::TempDataDir data;
    services_test::TempDataDir assets;
    // Both TempDataDir constructors set the data path, so by now it points at the assets folder
    // and has to be set again.
    engine::Paths::setDataDir(data.path().string());
    engine::Paths::setAssetsDir(assets.path().string());
    const auto folder = (c.inAssets ? assets.path() : data.path()) / c.folder;
    // Creates parents too: for "Config/services.json", both Config and services.json become
    // directories.
    std::filesystem::create_directories(folder);
    LogCapture log;
    EXPECT_NO_THROW(c.use());
    EXPECT_TRUE(log.contains(LogLevel::Error, folder.string() + " is a folder")) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Files, FolderInPlace,
    testing::Values(
        FolderCase{"servicesInData", "services.json", false, [] { EXPECT_EQ(ServiceSettings::load().adsAppKey, ServiceSettings{}.adsAppKey); }},
        FolderCase{"servicesInAssets", "Config/services.json", true, [] { ServiceSettings::load(); }},
        FolderCase{"notifications", "notifications.json", false,
                   [] {
                       Notifications n;
                       NotificationRequest r;
                       r.id = 1;
                       // Sixty seconds ahead, so the notification is still pending when it is
                       // listed.
                       r.delaySeconds = 60;
                       n.schedule(r);
                       EXPECT_EQ(n.scheduled().size(), 1u);
                   }},
        FolderCase{"attribution", "attribution.json", false,
                   [] { EXPECT_FALSE(Attribution().deviceId().empty()); }},
        FolderCase{"remoteCache", "remote_config_cache.json", false,
                   [] {
                       ServiceSettings s;
                       RemoteConfig config(s, [] { return std::int64_t{1'700'000'000'000}; });
                       fetch(config);
                   }},
        FolderCase{"remoteServer", "remote.json", false,
                   [] {
                       ServiceSettings s;
                       s.remoteConfigFile = "remote.json";
                       RemoteConfig config(s, [] { return std::int64_t{1'700'000'000'000}; });
                       // A folder in place of the server file makes the fetch itself fail, though
                       // without an exception.
                       EXPECT_EQ(fetch(config).state, TaskState::Faulted);
                   }}),
    [](const testing::TestParamInfo<FolderCase>& tp) { return tp.param.name; });

} // namespace
