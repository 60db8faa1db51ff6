/*
 * Checks the state, remaining time and gem price of equipment crafts, and the zone lock on pieces.
 * A craft is stored only as a start time in the player's saved values; its state follows from that
 * time, the piece's wait, the clock and ownership. The tests save a start time and then move the
 * fixture's clock, while "now" stays fixed as the reference.
 */
#include "foundation/data/Equipment.h"
#include "foundation/save/CraftState.h"
#include "foundation/save/PlayerPrefManager.h"
#include "support/SaveFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using PP = PlayerPrefManager;

class CraftStateTest : public save_test::SaveFixture {
protected:
    static Equipment piece(int id, float wait, int zone = 0) {
        Equipment e;
        e.ID = id;
        e.TimeWait = wait;
        e.ZoneUnlock = zone;
        return e;
    }
};

TEST_F(CraftStateTest, AStartedCraftRunsUntilItsWaitHasStrictlyPassedAndOwningEndsIt) {
    const Equipment helmet = piece(7, 60.f);
    EXPECT_EQ(CraftState::Of(helmet), CRAFT_STATE::IDLE);
    EXPECT_DOUBLE_EQ(CraftState::RemainingSeconds(helmet), 60.0) << "not started: the whole wait";
    PP::SetTimeStartCraft(helmet.ID, now);
    struct Row {
        double elapsed;
        CRAFT_STATE state;
        double remaining;
    };
    // At exactly 60 seconds nothing remains, yet the craft is still RUNNING; it is DONE only after
    // that. The remaining time stops at 0 and never goes negative.
    for (const Row& row : {Row{0, CRAFT_STATE::RUNNING, 60}, Row{59.5, CRAFT_STATE::RUNNING, 0.5},
                           Row{60, CRAFT_STATE::RUNNING, 0}, Row{60.001, CRAFT_STATE::DONE, 0},
                           Row{86'400, CRAFT_STATE::DONE, 0}}) {
        tamperFree->set(now.addSeconds(row.elapsed));
        EXPECT_EQ(CraftState::Of(helmet), row.state) << row.elapsed;
        EXPECT_NEAR(CraftState::RemainingSeconds(helmet), row.remaining, 1e-6) << row.elapsed;
    }
    // At 10 seconds the craft would still be running, so OWNED here shows that ownership outranks
    // the start time.
    tamperFree->set(now.addSeconds(10));
    PP::UnlockEquipment(helmet.ID);
    EXPECT_EQ(CraftState::Of(helmet), CRAFT_STATE::OWNED) << "a craft-now's fresh start key counts for nothing";
}

TEST_F(CraftStateTest, TheRunningCraftIsFoundPastADoneOneEarlierInTheList) {
    const std::vector<Equipment> table{piece(1, 10.f), piece(2, 10.f), piece(3, 3600.f)};
    EXPECT_EQ(CraftState::Running(table), nullptr);
    PP::SetTimeStartCraft(1, now);
    PP::SetTimeStartCraft(3, now.addSeconds(30));
    // Craft 1 ended after 10 seconds, while craft 3 has used 30 of its 3600. A search that stopped
    // at the first started craft would miss it.
    tamperFree->set(now.addSeconds(60));
    EXPECT_EQ(CraftState::Of(table[0]), CRAFT_STATE::DONE);
    ASSERT_NE(CraftState::Running(table), nullptr);
    EXPECT_EQ(CraftState::Running(table)->ID, 3);
    const std::vector<const Equipment*> pointers{&table[0], &table[1]};
    EXPECT_EQ(CraftState::Running(pointers), nullptr);
}

TEST_F(CraftStateTest, TheGemPriceIsOnePerStarted180SecondsByTheGamesFactor) {
    struct Row {
        double remaining;
        int gems;
    };
    // The price is the number of whole 180-second blocks plus one: 179.9 gives 1, 180 gives 2, and
    // 21600 gives 120 + 1 = 121. Zero or negative time still costs 1.
    for (const Row& row : {Row{0, 1}, Row{-5, 1}, Row{179.9, 1}, Row{180, 2}, Row{359.9, 2}, Row{21'600, 121}}) {
        EXPECT_EQ(CraftState::GemPriceNow(row.remaining), row.gems) << row.remaining;
    }
}

TEST_F(CraftStateTest, APieceIsZoneLockedWhileTheHighestLevelsZoneIsBelowItsOwn) {
    struct Row {
        int highest, zone;
        bool locked;
    };
    // Ten levels make a zone, counted from 0: level 10 is still in zone 0 and level 11 is the
    // first of zone 1.
    for (const Row& row : {Row{1, 0, false}, Row{1, 1, true}, Row{10, 1, true}, Row{11, 1, false}, Row{11, 2, true},
                           Row{21, 2, false}, Row{21, 3, true}}) {
        EXPECT_EQ(CraftState::ZoneLocked(piece(1, 1.f, row.zone), row.highest), row.locked) << row.highest << " " << row.zone;
    }
}

TEST_F(CraftStateTest, AWaitOfZeroHasNoShareLeftAndDividesNothing) {
    const Equipment instant = piece(4, 0.f);
    // The share is remaining time over the whole wait, so a zero wait needs its own answer of 0 to
    // avoid dividing by zero.
    EXPECT_EQ(CraftState::RemainingShare(instant), 0.f);
    PP::SetTimeStartCraft(instant.ID, now);
    EXPECT_EQ(CraftState::RemainingShare(instant), 0.f);
    const Equipment hour = piece(5, 3600.f);
    PP::SetTimeStartCraft(hour.ID, now);
    tamperFree->set(now.addSeconds(900));
    // After 900 of 3600 seconds, 2700 remain, and 2700 / 3600 = 0.75.
    EXPECT_FLOAT_EQ(CraftState::RemainingShare(hour), 0.75f);
}

} // namespace
