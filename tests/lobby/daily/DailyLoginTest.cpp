/*
 * Plays the daily login calendar through the real lobby: a test saves a position and a round,
 * enters, taps Claim and then compares the player's goods, the saved position, the cells and the
 * reminder. The position has to be in the save before the entry, which is why enterAt does both.
 * Table rows end with fresh() so that no row sees another's save, while restart(), or close() and
 * a new enter, keep the save to show what a later run makes of it.
 */
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/enums/UiEnums.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/PlayerPrefManager.h"
#include "lobby/badges/DailyLoginNotify.h"
#include "lobby/dailylogin/ClaimDailyLoginController.h"
#include "lobby/dailylogin/DailyItem.h"
#include "lobby/dailylogin/DailyLoginController.h"
#include "lobby/dailylogin/DailyLoginViewer.h"
#include "lobby/daily/DailyFixture.h"

#include <gtest/gtest.h>

#include <string>

using PP = PlayerPrefManager;

namespace {

using testing_support::LobbyHands;

constexpr int kDailyLogin = static_cast<int>(IndexExtraUIObject::DAILY_LOGIN);

class DailyLogin : public daily_test::DailyFixture {
protected:
    // The cast gives null when no such panel is there, and cell() and popup() dereference the
    // result unchecked, so they may be called only while the panel exists.
    DailyLoginController* panel() { return dynamic_cast<DailyLoginController*>(menu().stack().Panel(kDailyLogin)); }
    DailyItem& cell(int i) { return *panel()->dailyLoginViewer->listItemElements[static_cast<std::size_t>(i)]; }
    ClaimDailyLoginController& popup() { return *panel()->dailyLoginViewer->claimController; }
    // A returning player at a place of the calendar (saved before the start reads it).
    void enterAt(int position, int round) {
        PP::SetDataUserSimple(USER_DATA_SIMPLE::LAST_DAY_REWARD_INDEX, position);
        PP::SetDataUserSimple(USER_DATA_SIMPLE::NUMBER_ROUND_LOGIN, round);
        engine::Prefs::resetInstance();
        enter(&ReturningPlayer);
    }
    // Adds up the owned counts over the whole stone list, a stone without an entry counting as 0.
    // This lets a test check a random draw without knowing which stone came out.
    int stones(RARITY rarity) {
        int total = 0;
        for (const Stone& s : GameDatabase::Instance().stoneManager.GetAllStone()) {
            if (s.Rarity == rarity) total += profile().dataPlayer().stones.get(s.ID, 0);
        }
        return total;
    }
    // Finds the notification with id 3. With none scheduled the result is empty, so a missing
    // reminder fails the comparison with the expected text.
    std::string reminder() {
        for (const auto& n : engine::services::Services::current().notifications().scheduled()) {
            if (n.request.id == 3) return n.request.text;
        }
        return {};
    }
};

// The shipped calendar: 500 gold, 5 gems, 5 tier-I stones, 2 HP potions, 1500 gold, 2 keys, 20 gems.
TEST_F(DailyLogin, AClaimGrantsTheDayMovesTheCalendarOnAndRemindsOfTheNext) {
    // The day text follows round * 7 + position + 1: position 4 in round 1 is day 12, position 6
    // in round 2 is day 21. That last row also shows the wrap, where position 6 goes back to 0 and
    // the round rises from 2 to 3.
    const struct {
        int position, round;
        int gold, gems;  // granted
        int nextPosition, nextRound;
        const char* dayText;  // of the claimed cell
        const char* reminder;
    } cases[] = {
        {0, 0, 500, 0, 1, 0, "Day 1", "Login and claim 5 Gems now"},
        {1, 0, 0, 5, 2, 0, "Day 2", "Login and claim 5 Tier-I Stones now"},
        {4, 1, 1500, 0, 5, 1, "Day 12", "Login and claim 2 Keys now"},
        {6, 2, 0, 20, 0, 3, "Day 21", "Login and claim 500 Gold now"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dayText);
        enterAt(c.position, c.round);
        ASSERT_EQ(LobbyHands::TopPanel(), kDailyLogin) << "queued at the first lobby entry of the run";
        EXPECT_EQ(cell(c.position).txt_DayCount->text(), c.dayText);
        // Taken before the tap, so the checks compare differences and do not depend on what the
        // player starts with.
        const int gold = profile().dataPlayer().coin, gems = profile().dataPlayer().gem;
        ASSERT_TRUE(tap("Claim"));
        EXPECT_EQ(profile().dataPlayer().coin, gold + c.gold);
        EXPECT_EQ(profile().dataPlayer().gem, gems + c.gems);
        EXPECT_EQ(profile().dataPlayer().indexDayRewardIndex, c.nextPosition);
        EXPECT_EQ(profile().dataPlayer().numberRoundLogin, c.nextRound);
        // Checks the saved value besides the one in the profile. The fallback -1 matches no row,
        // so a claim that moved the calendar only in memory fails here.
        EXPECT_EQ(PP::GetDataUserSimple(USER_DATA_SIMPLE::LAST_DAY_REWARD_INDEX, -1), c.nextPosition);
        EXPECT_TRUE(PP::ToDayClaimReward());
        EXPECT_TRUE(cell(c.position).rewarded->activeSelf());
        EXPECT_FALSE(cell(c.position).go_TodayClaim->activeSelf());
        EXPECT_EQ(reminder(), c.reminder);
        // reminder() returns the first match for the id, so a notification left from this row
        // could answer for the next one.
        engine::services::Services::current().notifications().cancelAll();
        fresh();
    }
}

// A stone day draws and grants its stone with the claim: the popup, 2 s later, only shows it,
// and closing the panel before then loses nothing. Its double gives the same stone again.
TEST_F(DailyLogin, AStoneDayGrantsItsStoneAtTheClaimAndTheDoubleGivesTheSameStone) {
    // Position 2 is the third day, the one that pays 5 tier-I stones, counted below as COMMON.
    enterAt(2, 0);
    ASSERT_TRUE(tap("Claim"));
    EXPECT_EQ(stones(RARITY::COMMON), 5);
    EXPECT_FALSE(popup().object().activeSelf());
    seconds(2.2);
    ASSERT_TRUE(popup().object().activeSelf());
    // A count of 5 under this one ID shows that all five stones are of one kind and that the popup
    // names the kind granted.
    const int stone = popup().stoneReward;
    ASSERT_NE(stone, -1);
    EXPECT_EQ(profile().dataPlayer().stones.get(stone, 0), 5);
    popup().HandleShowResult(ShowResult::Skipped);
    EXPECT_EQ(stones(RARITY::COMMON), 5) << "a skipped video grants nothing";
    // The finished video is reported twice: the first report takes the count from 5 to 10, the
    // second must add nothing, so 15 would be a failure.
    popup().HandleShowResult(ShowResult::Finished);
    popup().HandleShowResult(ShowResult::Finished);
    EXPECT_EQ(profile().dataPlayer().stones.get(stone, 0), 10) << "the same stone, doubled once";

    // The second run reads the save, so the doubled stones must have been stored too.
    restart();
    EXPECT_EQ(stones(RARITY::COMMON), 10);
}

TEST_F(DailyLogin, AStoneDayClosedAtOnceKeepsItsStone) {
    enterAt(2, 0);
    ASSERT_TRUE(tap("Claim"));
    closeTop();
    // Runs past the popup's 2 s delay with the panel closed. A grant that waited for the popup
    // would leave 0 here, and a repeated one 10.
    seconds(2.5);
    EXPECT_EQ(stones(RARITY::COMMON), 5);
}

// Only the data decides: a second claim the same day is refused wherever it comes from, and the
// panel reopened, or the game restarted that day, offers none; the day after offers the next.
TEST_F(DailyLogin, EachDayIsClaimedOnceAlsoAcrossARestartAndADayChange) {
    enterAt(0, 0);
    ASSERT_TRUE(tap("Claim"));
    const int gold = profile().dataPlayer().coin;
    {
        // The capture lives only in this block, so the warning must come from the direct call,
        // which goes past the button.
        engine::LogCapture log;
        panel()->OnClaimReward();
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "already claimed"));
    }
    EXPECT_EQ(profile().dataPlayer().coin, gold);
    EXPECT_EQ(profile().dataPlayer().indexDayRewardIndex, 1);

    restart();
    EXPECT_TRUE(LobbyHands::OpenPanels().empty()) << "claimed today: not queued";
    ASSERT_TRUE(tap("DailyLogin"));
    ASSERT_EQ(LobbyHands::TopPanel(), kDailyLogin);
    EXPECT_EQ(LobbyHands::Button("Claim"), nullptr);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(cell(i).go_TodayClaim->activeSelf()) << i;
    EXPECT_TRUE(cell(0).rewarded->activeSelf());

    close();
    // Both clocks move by the same 24 hours, which keeps the difference between them as it was.
    tamperFree->advance(24 * 3600.0);
    device->advance(24 * 3600.0);
    // The empty setup writes nothing, so this run starts from the save as the claim left it:
    // position 1, the day of 5 gems.
    enter([] {});
    ASSERT_EQ(LobbyHands::TopPanel(), kDailyLogin) << "a new day: queued again";
    EXPECT_TRUE(cell(1).go_TodayClaim->activeSelf());
    const int gems = profile().dataPlayer().gem;
    ASSERT_TRUE(tap("Claim"));
    EXPECT_EQ(profile().dataPlayer().gem, gems + 5);
    EXPECT_EQ(profile().dataPlayer().indexDayRewardIndex, 2);
}

// The day changing while the lobby is open clears the flag: the badge lights again and the
// panel offers the next day.
TEST_F(DailyLogin, TheBadgeGoesOutWithTheClaimAndLightsAgainAtMidnight) {
    enterAt(0, 0);
    DailyLoginNotify* badge = nullptr;
    for (DailyLoginNotify* b : engine::findObjectsOfType<DailyLoginNotify>()) badge = b;
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->notify->activeSelf());
    ASSERT_TRUE(tap("Claim"));
    EXPECT_FALSE(badge->notify->activeSelf());
    // The sum counts on a clock that reads 07:08:09 at this point: 86400 - 25689 = 60711 s to
    // midnight. One more second crosses it, and the 1.5 s of play that follow let the lobby notice
    // the change.
    const double toMidnight = 24 * 3600.0 - (7 * 3600.0 + 8 * 60.0 + 9.0);
    tamperFree->advance(toMidnight + 1.0);
    seconds(1.5);
    EXPECT_TRUE(badge->notify->activeSelf());
}

} // namespace
