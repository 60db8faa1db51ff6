/*
 * Drives the app root through start-up, its once-a-second tick, scene loads and pausing, and
 * checks what it leaves in the save, in the events and in the scheduled notifications. A test
 * plants saved values through PlayerPrefManager, sets the fake clock tamperFree, and then calls
 * start(), because the day is judged during start-up. Where a save must already exist, close()
 * comes before that start(). Listeners on EventGlobalManager are added after start(), so they
 * count only what play raises.
 */
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/services/Services.h"
#include "foundation/core/events/EventGlobalManager.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/enums/GameConfig.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/CounterRegen.h"
#include "foundation/save/EnergyRegener.h"
#include "foundation/save/FoundationTemplates.h"
#include "support/AppRootFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::DateTime;
using engine::DateTimeKind;
using PP = PlayerPrefManager;

namespace {

// Hours, minutes and seconds default to zero, so a bare date means its midnight, in local time.
DateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::fromCivil(y, mo, d, h, mi, s, DateTimeKind::Local);
}

class DataControllerTest : public save_test::AppRootFixture {
protected:
    // A save that has been played before: not a first run, with the day's flags used up.
    void playedSave(std::optional<DateTime> previousSession) {
        PP::SetVersionInstallGame("1.0");
        PP::MarkAsNotFirstTime();
        // Without a previous session the key stays unwritten, which makes start-up use the current
        // time in its place.
        if (previousSession) PP::SetDaySessionPrevious(*previousSession);
        // The flags are true and the counts non-zero because a new day leaves false and 0. A reset
        // that did not happen would therefore show.
        PP::SetToDayClaimReward(true);
        PP::SetToDayRefreshQuestDaily(true);
        PP::SetTimeWatchFreeCoin(3);
        PP::SetTimeWatchFreeFuel(2);
        PP::SetTimeOpenFreeChest(1);
        // A date years before the days under test cannot be mistaken for the midnight that a new
        // day writes here.
        PP::SetDayStartCountFreeChest(local(2020, 1, 1, 9));
    }
    // Cuts the time of day and drops the Local kind: 2024-05-07 00:01 becomes 2024-05-07 00:00,
    // unspecified. This is the form in which a new day stores the start of the free rewards.
    static DateTime midnightOf(const DateTime& time) { return {time.date().ticks, DateTimeKind::Unspecified}; }
};

// One start of the game: when it was last played, what the clock says now, and whether that must
// count as a new day.
struct StartCase {
    const char* name;
    std::optional<DateTime> previous;
    DateTime now;
    bool newDay;
};

class DayAtStartUp : public DataControllerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(DayAtStartUp, ANewCalendarDayResetsTheDailyFlagsAndTheFreeRewards) {
    const StartCase& c = GetParam();
    // The clock is set before start(), which both compares it with the stored session and saves it
    // as the new one.
    tamperFree->set(c.now);
    playedSave(c.previous);
    close();
    start();
    // Start-up moves the old session time into the temporary value before overwriting it with now.
    // With no stored session both end up as now, which is why that case is not a new day.
    EXPECT_EQ(PP::TempDaySessionPrevious(), c.previous.value_or(c.now));
    EXPECT_EQ(PP::DaySessionPrevious(), c.now);
    EXPECT_EQ(PP::ToDayClaimReward(), !c.newDay);
    EXPECT_EQ(PP::ToDayRefreshQuestDaily(), !c.newDay);
    EXPECT_EQ(PP::TimeWatchFreeCoin(), c.newDay ? 0 : 3);
    EXPECT_EQ(PP::TimeWatchFreeFuel(), c.newDay ? 0 : 2);
    EXPECT_EQ(PP::TimeOpenFreeChest(), c.newDay ? 0 : 1);
    EXPECT_EQ(PP::DayStartCountFreeChest(), c.newDay ? midnightOf(c.now) : local(2020, 1, 1, 9));
    // playedSave plants no start for coin and fuel, so there is a known value to compare only when
    // a new day has written one.
    if (c.newDay) {
        EXPECT_EQ(PP::DayStartCountFreeCoin(), midnightOf(c.now));
        EXPECT_EQ(PP::DayStartCountFreeFuel(), midnightOf(c.now));
    }
}

// Calendar dates decide, not elapsed time: SameDay spans almost 23 hours without a reset, while
// NextDay resets after two minutes. The month and year cases keep the same day number, so
// comparing day numbers alone would miss them. A clock set back to an earlier date resets nothing.
INSTANTIATE_TEST_SUITE_P(
    Days, DayAtStartUp,
    ::testing::Values(StartCase{"SameDay", local(2024, 5, 6, 1), local(2024, 5, 6, 23, 59), false},
                      StartCase{"NextDay", local(2024, 5, 6, 23, 59), local(2024, 5, 7, 0, 1), true},
                      StartCase{"LastOfTheMonthToTheFirst", local(2024, 1, 31, 22), local(2024, 2, 1, 8), true},
                      StartCase{"AMonthLater", local(2024, 4, 6, 12), local(2024, 5, 6, 12), true},
                      StartCase{"TheSameDateAYearLater", local(2023, 5, 6, 12), local(2024, 5, 6, 12), true},
                      StartCase{"ClockSetBack", local(2024, 5, 8, 12), local(2024, 5, 6, 12), false},
                      StartCase{"NoPreviousSession", std::nullopt, local(2024, 5, 6, 12), false}),
    [](const ::testing::TestParamInfo<StartCase>& tp) { return std::string(tp.param.name); });

// Nothing is planted here, so start-up takes its first-run path. Recording yesterday as the
// previous session makes the first run a new day, which is what gives the three free rewards their
// start at today's midnight.
TEST_F(DataControllerTest, AFirstRunSeesYesterdayAsThePreviousSession) {
    start();
    EXPECT_EQ(PP::TempDaySessionPrevious(), now.addDays(-1));
    EXPECT_EQ(PP::DaySessionPrevious(), now);
    EXPECT_FALSE(PP::ToDayClaimReward());
    EXPECT_EQ(PP::DayStartCountFreeChest(), midnightOf(now));
    EXPECT_EQ(PP::DayStartCountFreeCoin(), midnightOf(now));
    EXPECT_EQ(PP::DayStartCountFreeFuel(), midnightOf(now));
    EXPECT_FALSE(PP::IsFirstTimePlayGame());
}

TEST_F(DataControllerTest, PlayingAcrossMidnightRaisesNewDayOnceEvenWhilePaused) {
    // Five seconds before midnight: play(4) reaches 23:59:59 with no event, and play(2) reaches
    // 00:00:01 with one.
    tamperFree->set(local(2024, 5, 6, 23, 59, 55));
    playedSave(local(2024, 5, 6, 8));
    close();
    start();
    int newDays = 0;
    EventGlobalManager::Instance().newDay.add(this, [&] { ++newDays; });
    // Planted after start(), so the values checked below can only have been reset by the tick
    // during play.
    PP::SetToDayClaimReward(true);
    PP::SetTimeWatchFreeCoin(4);
    const DateTime freeCoinStart = PP::DayStartCountFreeCoin();
    // Game time stands still from here on, so the day check has to run on real time to notice
    // midnight.
    engine::Time::setTimeScale(0.f);
    play(4);
    EXPECT_EQ(newDays, 0);
    play(2);
    EXPECT_EQ(newDays, 1);
    EXPECT_FALSE(PP::ToDayClaimReward());
    EXPECT_EQ(PP::TimeWatchFreeCoin(), 0);
    // The temporary value keeps the day being left, the 6th, while the stored session moves on to
    // the 7th.
    EXPECT_EQ(PP::TempDaySessionPrevious().day(), 6);
    EXPECT_EQ(PP::DaySessionPrevious().day(), 7);
    // The waits of the free rewards keep their start during play.
    EXPECT_EQ(PP::DayStartCountFreeCoin(), freeCoinStart);
    // Thirty more seconds raise nothing, because the stored session now carries today's date.
    play(30);
    EXPECT_EQ(newDays, 1);
}

TEST_F(DataControllerTest, TheTickRunsOnTheFirstFrameAndOnceASecond) {
    start();
    // Putting the stored session back a day makes the next tick see a new day, so the event count
    // doubles as a count of ticks.
    PP::SetDaySessionPrevious(now.addDays(-1));
    int newDays = 0;
    EventGlobalManager::Instance().newDay.add(this, [&] { ++newDays; });
    frames(1);
    EXPECT_EQ(newDays, 1);
    PP::SetDaySessionPrevious(now.addDays(-1));
    play(0.5);
    EXPECT_EQ(newDays, 1);
    // 0.5 s was too short for another tick; with 0.75 s more, 1.25 s have passed and the second
    // one has run.
    play(0.75);
    EXPECT_EQ(newDays, 2);
}

TEST_F(DataControllerTest, TheAppRootSurvivesSceneLoadsAndLaterCopiesDestroyThemselves) {
    runtime = std::make_unique<engine::Runtime>();
    RegisterFoundationTemplates();
    // Loading this scene creates the app root again, so the second load of "Start" produces a copy
    // beside the surviving root.
    engine::SceneManager::registerScene("Start", [](engine::Scene&) {
        engine::Templates::instantiate(GameConfig::GamePath::DATA_CONTROLLER);
    });
    engine::SceneManager::registerScene("MainMenu", [](engine::Scene&) {});
    runtime->scenes().loadNow("Start");
    DataController* root = DataController::Instance();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->isInit());
    ASSERT_TRUE(root->energyRegener()->counter()->isCounting());
    // The coins mark the live profile: finding 250 after the loads shows that its data was neither
    // reloaded nor replaced.
    root->UserProfile().UpdateCoin(250);
    const DateTime session = PP::DaySessionPrevious();
    // With the clock a minute on, a second start-up would store a different session time and fail
    // the comparison below.
    tamperFree->advance(60);

    runtime->scenes().loadNow("MainMenu");
    frames(1);
    ASSERT_EQ(DataController::Instance(), root);
    runtime->scenes().loadNow("Start");
    frames(1);
    EXPECT_EQ(DataController::Instance(), root);
    EXPECT_EQ(engine::findObjectsOfType<DataController>(true).size(), 1u);
    EXPECT_EQ(root->UserProfile().dataPlayer().coin, 250);
    EXPECT_EQ(PP::DaySessionPrevious(), session);  // start-up ran once
    EXPECT_NE(AudioAssistant::Instance(), nullptr);
    EXPECT_TRUE(root->energyRegener()->counter()->isCounting());
    // Scene and template registrations are static and would otherwise carry over into later tests.
    engine::SceneManager::unregisterAll();
    engine::Templates::clear();
}

TEST_F(DataControllerTest, GoingToTheBackgroundSchedulesOneFullEnergyNotice) {
    start();
    frames(1);
    auto& notifications = engine::services::Services::current().notifications();
    // Clears whatever start-up scheduled, so the count below covers only the notice made by
    // pausing.
    notifications.cancelAll();
    profile().UpdateFuel(-50);
    runtime->setApplicationPaused(true);
    const auto scheduled = notifications.scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    const auto& notice = scheduled.front().request;
    EXPECT_EQ(notice.id, 4);
    // Fifty units are missing below the cap and each takes 120 s to regenerate, so the notice is
    // due in 6000 s.
    EXPECT_DOUBLE_EQ(notice.delaySeconds, 50 * 120.0);
    EXPECT_EQ(notice.title, GameString::NOTI_FUEL_TITLE);
    EXPECT_EQ(notice.text, "You have Full energy. Let's FIGHT ⚔ ⚔ ⚔ ");
    EXPECT_EQ(notice.smallIcon, "app_icon");
    EXPECT_EQ(notice.channel, "default");
    EXPECT_TRUE(notice.sound && notice.vibration && notice.lights);
    // Back in the game the notice is withdrawn: energy spent meanwhile would make it wrong.
    runtime->setApplicationPaused(false);
    EXPECT_TRUE(notifications.scheduled().empty());
}

TEST_F(DataControllerTest, NoEnergyNoticeAtTheCap) {
    start();
    frames(1);
    auto& notifications = engine::services::Services::current().notifications();
    notifications.cancelAll();
    // With no unit missing there is nothing to wait for, so pausing must schedule no notice at
    // all, not one with a zero delay.
    runtime->setApplicationPaused(true);
    EXPECT_TRUE(notifications.scheduled().empty());
}

// The new-day notice names the next day's reward of the login calendar (shipped: 500 gold,
// 5 gems, 5 tier-I stones, 2 HP potions, ...).
TEST_F(DataControllerTest, TheNewDayNoticeNamesTheNextLoginReward) {
    start();
    auto& notifications = engine::services::Services::current().notifications();
    auto& calendar = GameDatabase::Instance().dailyLoginManager.listDailyLogin;
    const auto shipped = calendar;
    // The extra row gives index 7 an energy reward, so the wording for that kind is covered too.
    // The calendar belongs to the shared GameDatabase, hence the copy taken above and put back at
    // the end.
    calendar.push_back(DailyLogin{8, REWARD::FUEL, 30});
    const std::pair<int, std::string> table[] = {{0, "Login and claim 500 Gold now"},
                                                 {1, "Login and claim 5 Gems now"},
                                                 {2, "Login and claim 5 Tier-I Stones now"},
                                                 {3, "Login and claim 2 HP potions now"},
                                                 {7, "Login and claim 30 Energy now"}};
    // The indexes ascend, so each round only has to log in further days until the profile reaches
    // the wanted one.
    for (const auto& [index, text] : table) {
        while (profile().dataPlayer().indexDayRewardIndex != index) profile().UpdateDayLogin();
        DataController::Instance()->InitNotificationNewDay();
        const auto scheduled = notifications.scheduled();
        // Still one notice after several rounds: scheduling again replaces the earlier notice
        // instead of adding to it.
        ASSERT_EQ(scheduled.size(), 1u) << index;
        EXPECT_EQ(scheduled.front().request.id, 3);
        EXPECT_EQ(scheduled.front().request.text, text);
        EXPECT_EQ(scheduled.front().request.title, GameString::NOTI_NEW_DAY_TITLE);
        EXPECT_DOUBLE_EQ(scheduled.front().request.delaySeconds, 86400.0);
    }
    calendar = shipped;
}

} // namespace
