/*
 * Checks that each logging call of GameAnalytics hands the analytics service the expected name and
 * payload. The parameterised test builds a new world, runs one row's call and compares the single
 * recorded line with the row's text. Two plain tests follow: one holds the shared name constants
 * to their literal spelling and to the service's naming rule, the other covers user properties and
 * the screen name, which arrive as other kinds of line than events. The world has to exist before
 * a call is made, because the recorded lines are read back from it.
 */
#include "support/FreshWorld.h"

#include "foundation/services/GameAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using testing_support::FreshWorld;

// Each game fact against the event the analytics service receives: its name and its
// parameters in order, numbers as numbers and enum values by name.
struct EventCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // characters that GoogleTest accepts there.
    const char* name;
    // Wrapped in a function because the table is built when the suite is registered, before any
    // world exists; the call itself runs only in the test body. It also lets calls with different
    // arguments share one row type.
    std::function<void()> log;
    const char* event;
    // The whole parameter object as compact JSON text, matched character by character, so key
    // order and the difference between 3 and "3" both count.
    const char* params;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of EventCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

class AnalyticsEvents : public ::testing::TestWithParam<EventCase> {
protected:
    // Empty until the test body fills it, so every row starts with its own world and no recorded
    // lines from another row.
    std::optional<FreshWorld> world;
};

TEST_P(AnalyticsEvents, SendTheNamedEventWithItsParameters) {
    world.emplace();
    GetParam().log();
    const auto lines = world->analytics();
    // Stops the test on any other count, since the lines below index the first entry; it also
    // catches a call that logs twice.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].kind, "event");
    EXPECT_EQ(lines[0].name, GetParam().event);
    EXPECT_EQ(lines[0].params.dump(), GetParam().params);
}

// The three level calls share one event and differ only in the state value: LogLevelWin(12, HARD)
// must give level 12 as a number, then "HARD", then "win". RequestVideo and RequestVideoByText
// cover the enum and the text overload, which end in the same event. Calls without parameters must
// still send an empty object, "{}".
INSTANTIATE_TEST_SUITE_P(
    Table, AnalyticsEvents,
    ::testing::Values(
        EventCase{"LevelPlay", [] { GameAnalytics::LogLevelPlay(3, LEVEL_DIFFICULT::NORMAL); }, "level_event",
                  R"({"level":3,"difficult":"NORMAL","state":"play"})"},
        EventCase{"LevelWin", [] { GameAnalytics::LogLevelWin(12, LEVEL_DIFFICULT::HARD); }, "level_event",
                  R"({"level":12,"difficult":"HARD","state":"win"})"},
        EventCase{"LevelLose", [] { GameAnalytics::LogLevelLose(40, LEVEL_DIFFICULT::EPIC); }, "level_event",
                  R"({"level":40,"difficult":"EPIC","state":"lose"})"},
        EventCase{"Upgrade", [] { GameAnalytics::LogUpgrade("skill", 7, 4, 900); }, "upgrade",
                  R"({"type":"skill","id":7,"level":4,"cost":900})"},
        EventCase{"Craft", [] { GameAnalytics::LogCraft(EQUIPMENT_TYPE::RING, RARITY::EPIC, 31, 5000); }, "craft",
                  R"({"type":"RING","rarity":"EPIC","id":31,"cost":5000})"},
        EventCase{"UsingItem", [] { GameAnalytics::LogUsingItem(ITEM_TYPE::DEFENSE, 5, LEVEL_DIFFICULT::HELL); },
                  "using_item", R"({"type":"DEFENSE","level":5,"difficult":"HELL"})"},
        EventCase{"EarnGem", [] { GameAnalytics::LogEarnGem("achievement_reward", 20); }, "earn_gem",
                  R"({"reason":"achievement_reward","value":20})"},
        EventCase{"SpentGem", [] { GameAnalytics::LogSpentGem("buy_chest_3", 150); }, "spent_gem",
                  R"({"reason":"buy_chest_3","value":150})"},
        EventCase{"EarnCoin", [] { GameAnalytics::LogEarnCoin("rewardEndless", 340); }, "earn_coin",
                  R"({"reason":"rewardEndless","value":340})"},
        EventCase{"SpentCoin", [] { GameAnalytics::LogSpentCoin("revive", 500); }, "spent_coin",
                  R"({"reason":"revive","value":500})"},
        EventCase{"RequestVideo", [] { GameAnalytics::LogRequestVideoAd(VideoReason::X2_STONE_COLLECT); },
                  "request_video", R"({"reason":"X2_STONE_COLLECT"})"},
        EventCase{"RequestVideoByText", [] { GameAnalytics::LogRequestVideoAd("REVIVE"); }, "request_video",
                  R"({"reason":"REVIVE"})"},
        EventCase{"VideoAd", [] { GameAnalytics::LogVideoAd(VideoReason::GET_SKIN); }, "video_ad",
                  R"({"reason":"GET_SKIN"})"},
        EventCase{"NoVideo", [] { GameAnalytics::LogNoVideoAd(VideoReason::X2_REWARD_DAILY_LOGIN); }, "no_video",
                  R"({"reason":"X2_REWARD_DAILY_LOGIN"})"},
        EventCase{"ShowInterstitial", [] { GameAnalytics::LogShowInterstitial(); }, "show_interstitial", "{}"},
        EventCase{"PlayEndless", [] { GameAnalytics::LogPlayEndless(); }, "play_endless", "{}"},
        EventCase{"FinishEndless", [] { GameAnalytics::LogFinishEndless(17); }, "finish_endless",
                  R"({"level":17})"}),
    [](const ::testing::TestParamInfo<EventCase>& tp) { return std::string(tp.param.name); });

// The expected texts are written out as literals rather than taken from the constants, so changing
// a constant fails here.
TEST(GameAnalyticsNames, EveryTextAsTheServiceKnowsIt) {
    const std::pair<std::string_view, const char*> names[] = {
        {GameAnalytics::PARA_TYPE, "type"},
        {GameAnalytics::PARA_ID, "id"},
        {GameAnalytics::PARA_LEVEL, "level"},
        {GameAnalytics::PARA_COST, "cost"},
        {GameAnalytics::PARA_REASON, "reason"},
        {GameAnalytics::PARA_VALUE, "value"},
        {GameAnalytics::PARA_DIFFICULT, "difficult"},
        {GameAnalytics::PARA_STATE, "state"},
        {GameAnalytics::PARA_RARITY, "rarity"},
        {GameAnalytics::LEVEL_EVENT, "level_event"},
        {GameAnalytics::LEVEL_PLAY, "play"},
        {GameAnalytics::LEVEL_WIN, "win"},
        {GameAnalytics::LEVEL_LOSE, "lose"},
        {GameAnalytics::UPGRADE, "upgrade"},
        {GameAnalytics::CRAFT, "craft"},
        {GameAnalytics::USING_ITEM, "using_item"},
        {GameAnalytics::EARN_GEM, "earn_gem"},
        {GameAnalytics::SPENT_GEM, "spent_gem"},
        {GameAnalytics::EARN_COIN, "earn_coin"},
        {GameAnalytics::SPENT_COIN, "spent_coin"},
        {GameAnalytics::WATCH_VIDEO, "video_ad"},
        {GameAnalytics::NO_VIDEO, "no_video"},
        {GameAnalytics::REQUEST_VIDEO, "request_video"},
        {GameAnalytics::PARA_SHOW_INTERSTITIAL, "show_interstitial"},
        {GameAnalytics::PARA_PLAY_ENDLESS, "play_endless"},
        {GameAnalytics::PARA_ENDLESS, "finish_endless"},
    };
    for (const auto& [actual, expected] : names) {
        // The left side is a string_view, so this compares characters and not pointers.
        EXPECT_EQ(actual, expected);
        // Applies to parameter keys and state values as well as to event names; the expected text
        // is added to the message to tell which entry of the loop failed.
        EXPECT_TRUE(engine::services::Analytics::validName(actual)) << expected;
    }
}

TEST(GameAnalyticsProperties, UserPropertiesAndTheScreenReachTheService) {
    FreshWorld world;
    GameAnalytics::SetUserProperties("temp_level", "12");
    GameAnalytics::LogSceneName("MainMenu");
    const auto lines = world.analytics();
    // The two calls give exactly two lines in call order, which the fixed indexes below depend on.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].kind, "userProperty");
    EXPECT_EQ(lines[0].name, "temp_level");
    // The value stays the text "12" in quotes, since a user property is passed as a string and is
    // not turned into a number.
    EXPECT_EQ(lines[0].params.dump(), R"({"value":"12"})");
    EXPECT_EQ(lines[1].kind, "screen");
    EXPECT_EQ(lines[1].name, "MainMenu");
    // The scene name appears twice, as the name of the line and as its class parameter.
    EXPECT_EQ(lines[1].params.dump(), R"({"class":"MainMenu"})");
}

} // namespace
