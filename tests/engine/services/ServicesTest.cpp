/*
 * Writes a services.json into a temporary data directory, starts a runtime over it, and checks
 * that the current services and the network state reflect the file.
 */
#include "ServiceTestSupport.h"

#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"
#include "engine/services/Network.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>

namespace {

TEST(Services, TheRunsServicesFollowTheSettingsFiles) {
    services_test::TempDataDir data;
    services_test::TempDataDir assets;
    // Directories and file are in place before the runtime is constructed, and they outlive it
    // because locals are destroyed in reverse order.
    engine::Paths::setAssetsDir(assets.path().string());
    engine::Paths::setDataDir(data.path().string());
    services_test::writeFile(data.file("services.json"), R"({"internetReachable": false, "adsAppKey": "k"})");
    engine::Runtime runtime;
    auto& services = engine::services::Services::current();
    EXPECT_EQ(&services, &engine::services::Services::current());
    EXPECT_EQ(services.settings().adsAppKey, "k");
    EXPECT_FALSE(engine::services::Network::internetReachable());
}

} // namespace
