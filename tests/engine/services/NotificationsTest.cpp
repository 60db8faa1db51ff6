/*
 * Drives Notifications with a clock the test sets by hand and compares its list in memory with the
 * notifications.json it writes. The data folder belongs to the fixture and outlives each
 * Notifications object, so a second make() in one test plays the part of the next run. ids() asks
 * the object, while fileIds() parses the file on its own, so a change that was never saved shows
 * up.
 */
#include "ServiceTestSupport.h"

#include "engine/core/Log.h"
#include "engine/services/Notifications.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>

using engine::LogCapture;
using engine::LogLevel;
using engine::services::NotificationRequest;
using engine::services::Notifications;

namespace {

// In milliseconds, while delays are in seconds: a delay of 60 fires at kStart + 60'000.
constexpr std::int64_t kStart = 1'700'000'000'000;

class NotificationsTest : public testing::Test {
protected:
    services_test::TempDataDir data;
    std::atomic<std::int64_t> now{kStart};
    // The clock reads now through the fixture on each call, so changing now also moves time for
    // objects already made.
    Notifications make() { return Notifications([this] { return now.load(); }); }

    static NotificationRequest request(int id, double delay, std::string title) {
        NotificationRequest r;
        r.id = id;
        r.delaySeconds = delay;
        r.title = std::move(title);
        r.text = "Come back!";
        r.smallIcon = "app_icon";
        r.colour = engine::Color::black();
        return r;
    }
    std::vector<int> fileIds(const Notifications& n) const {
        std::vector<int> ids;
        const auto json = nlohmann::json::parse(services_test::readFile(n.filePath()));
        for (const auto& entry : json["notifications"]) {
            ids.push_back(entry["id"].get<int>());
        }
        return ids;
    }
    static std::vector<int> ids(Notifications& n) {
        std::vector<int> out;
        for (const auto& s : n.scheduled()) out.push_back(s.request.id);
        return out;
    }
};

TEST_F(NotificationsTest, SchedulingAnIdReplacesItsNotification) {
    auto n = make();
    LogCapture log;
    n.schedule(request(3, 86400, "New day"));
    n.schedule(request(1, 600, "Free chest"));
    // Id 3 moves from a day ahead to one minute ahead, and its title changes with it.
    n.schedule(request(3, 60, "New day again"));
    const auto list = n.scheduled();
    ASSERT_EQ(list.size(), 2u);
    // Id 1 comes first although id 3 fires sooner (60 s against 600 s), so the list is not ordered
    // by fire time.
    EXPECT_EQ(list[0].request.id, 1);
    EXPECT_EQ(list[1].request.title, "New day again");
    EXPECT_EQ(list[1].fireTime, kStart + 60'000);
    EXPECT_EQ(fileIds(n), (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.contains(LogLevel::Info, "New day again"));
}

TEST_F(NotificationsTest, CancelRemovesOnlyThatIdAndRewritesTheFile) {
    auto n = make();
    n.schedule(request(1, 600, "Free chest"));
    n.schedule(request(2, 600, "Craft done"));
    n.cancel(2);
    // Cancelling an id that was never scheduled must leave the others alone.
    n.cancel(9);
    EXPECT_EQ(ids(n), (std::vector<int>{1}));
    EXPECT_EQ(fileIds(n), (std::vector<int>{1}));
    n.cancelAll();
    EXPECT_TRUE(fileIds(n).empty());
}

TEST_F(NotificationsTest, TheNextRunFindsThemUntilTheyFire) {
    {
        auto n = make();
        n.schedule(request(1, 600, "Free chest"));
        n.schedule(request(4, 60, "Energy full"));
    }
    // Two minutes on, the 60 s notification is past and the 600 s one is still ahead.
    now = kStart + 120'000;
    auto next = make();
    const auto list = next.scheduled();
    ASSERT_EQ(list.size(), 1u) << "the energy one has been delivered";
    EXPECT_EQ(list[0].request.title, "Free chest");
    EXPECT_EQ(list[0].request.colour, engine::Color::black());
    EXPECT_EQ(list[0].request.smallIcon, "app_icon");
    // The delivered record has to leave the file as well as the list.
    EXPECT_EQ(fileIds(next), (std::vector<int>{1}));
}

TEST_F(NotificationsTest, AnUnreadableFileStartsEmptyAndBadRecordsAreSkipped) {
    services_test::writeFile(data.file("notifications.json"), "{ not json");
    {
        LogCapture log;
        auto n = make();
        EXPECT_TRUE(n.scheduled().empty());
        EXPECT_TRUE(log.contains(LogLevel::Warning, "notifications.json"));
    }
    // The text id is refused with one warning. Record 2 fires at 1.8e12, later than kStart at
    // 1.7e12, so it counts as pending.
    services_test::writeFile(data.file("notifications.json"),
                             R"({"notifications": [{"id": "x"}, {"id": 2, "fireTime": 1800000000000}]})");
    LogCapture log;
    auto n = make();
    EXPECT_EQ(ids(n), (std::vector<int>{2}));
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

// Numbers that do not fit the record's fields are refused, not cast (undefined beyond range).
TEST_F(NotificationsTest, NumbersOutsideTheirFieldsSkipTheRecord) {
    // In order: a time beyond 64 bits, a fraction, 2^64 - 1 (fits unsigned but not signed 64
    // bits), an id beyond int, and 2^32, which a 32-bit cast would turn into 0.
    const char* bad[] = {
        R"({"id": 3, "fireTime": 340000120000000600000})",
        R"({"id": 3, "fireTime": 1800000000000.5})",
        R"({"id": 3, "fireTime": 18446744073709551615})",
        R"({"id": 1e12, "fireTime": 1800000000000})",
        R"({"id": 4294967296, "fireTime": 1800000000000})",
    };
    for (const char* record : bad) {
        SCOPED_TRACE(record);
        // The good record comes after the bad one, so loading must carry on past the refusal.
        services_test::writeFile(data.file("notifications.json"),
                                 std::string(R"({"notifications": [)") + record + R"(, {"id": 2, "fireTime": 1800000000000}]})");
        LogCapture log;
        auto n = make();
        EXPECT_EQ(ids(n), (std::vector<int>{2}));
        EXPECT_EQ(log.count(LogLevel::Warning), 1);
    }
}

} // namespace
