/*
 * Checks that a device id persists between Attribution objects through attribution.json in the
 * data folder, and that start() keeps what it was given. A fresh object per call forces the id to
 * come from the file.
 */
#include "ServiceTestSupport.h"

#include "engine/core/Log.h"
#include "engine/services/Attribution.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using engine::LogLevel;
using engine::services::Attribution;

namespace {

TEST(Attribution, TheDeviceIdIsStableInAFolderAndDiffersAcrossFolders) {
    std::string first;
    {
        services_test::TempDataDir data;
        first = Attribution().deviceId();
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(Attribution().deviceId(), first);
    }
    // The inner scope has already removed the first folder, so no id file can carry over.
    services_test::TempDataDir other;
    EXPECT_NE(Attribution().deviceId(), first);
}

TEST(Attribution, AnUnreadableIdFileGetsANewId) {
    services_test::TempDataDir data;
    // Valid JSON with a number where text belongs, so parsing succeeds and the type must be
    // refused.
    services_test::writeFile(data.file("attribution.json"), R"({"deviceId": 5})");
    LogCapture log;
    const std::string id = Attribution().deviceId();
    EXPECT_FALSE(id.empty());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "attribution.json"));
    // The replacement id must have been saved, or this new object would make another.
    EXPECT_EQ(Attribution().deviceId(), id);
}

TEST(Attribution, StartKeepsTheKeysAndWarnsOfAnEmptyOne) {
    services_test::TempDataDir data;
    Attribution attribution;
    attribution.setAppId("com.example.game");
    LogCapture log;
    attribution.start("", "AppsCallbacks");
    EXPECT_TRUE(attribution.isStarted());
    EXPECT_EQ(attribution.callbackObjectName(), "AppsCallbacks");
    EXPECT_TRUE(log.contains(LogLevel::Warning, "attributionDevKey"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "com.example.game"));
}

} // namespace
