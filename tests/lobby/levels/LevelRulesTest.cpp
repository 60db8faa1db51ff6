#include "foundation/data/StarReward.h"
#include "lobby/levels/LevelRules.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The map over the highest unlocked level H: the zone it opens on, how many buttons each zone
// unlocks, which button carries the marker and how many levels the star chests count.
TEST(LevelRules, ZonesButtonsMarkerAndCountedLevelsFollowTheHighestLevel) {
    struct Case {
        int highest;
        int openingZone;
        std::array<int, 4> unlocked;
        std::array<int, 4> marker; // -1: no marker in that zone
        std::array<int, 4> counted;
    };
    const Case cases[] = {
        {1, 0, {1, 0, 0, 0}, {0, -1, -1, -1}, {1, 1, 1, 1}},
        {10, 0, {10, 0, 0, 0}, {9, -1, -1, -1}, {10, 0, 1, 1}},
        {11, 1, {10, 1, 0, 0}, {-1, 0, -1, -1}, {10, 1, 1, 1}},
        {19, 1, {10, 9, 0, 0}, {-1, 8, -1, -1}, {10, 9, 1, 1}},
        {40, 3, {10, 10, 10, 10}, {-1, -1, -1, 9}, {10, 10, 10, 10}},
        {41, 3, {10, 10, 10, 10}, {-1, -1, -1, -1}, {10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highest);
        EXPECT_EQ(LevelRules::OpeningZone(c.highest), c.openingZone);
        for (int zone = 0; zone < 4; ++zone) {
            SCOPED_TRACE(zone);
            EXPECT_EQ(LevelRules::UnlockedCount(c.highest, zone), c.unlocked[static_cast<std::size_t>(zone)]);
            EXPECT_EQ(LevelRules::MarkerButton(c.highest, zone), c.marker[static_cast<std::size_t>(zone)]);
            EXPECT_EQ(LevelRules::StarCountedLevels(c.highest, zone), c.counted[static_cast<std::size_t>(zone)]);
        }
    }
}

TEST(LevelRules, EnergyCostsTheZoneAndDifficultyLessTheSkinsDiscountCutDown) {
    struct Case {
        int zone;
        LEVEL_DIFFICULT difficult;
        float discount;
        int cost;
    };
    const Case cases[] = {
        {0, LEVEL_DIFFICULT::NORMAL, 0.f, 10},
        {3, LEVEL_DIFFICULT::EPIC, 0.f, 16},
        {3, LEVEL_DIFFICULT::EPIC, 0.1f, 15}, // 1.6 saved is 1
        {1, LEVEL_DIFFICULT::HARD, 0.f, 12},
        {2, LEVEL_DIFFICULT::HELL, 0.25f, 11}, // 14 less 3.5 cut to 3
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelRules::LevelFuel(c.zone, c.difficult, c.discount), c.cost) << c.zone << " " << c.discount;
    }
    EXPECT_EQ(LevelRules::EndlessFuel(0.f), 20);
    EXPECT_EQ(LevelRules::EndlessFuel(0.25f), 15);
}

// A chest reads "Ready" from its stars until claimed; claimed or short of stars it reads
// "Normal", and only a claimed one that has the stars shows the mark.
TEST(LevelRules, StarChestLookOverStarsAndClaim) {
    struct Case {
        int stars;
        bool claimed;
        bool ready;
        bool mark;
    };
    const Case cases[] = {
        {9, false, false, false}, {10, false, true, false}, {19, false, true, false},
        {19, true, false, true},  {30, true, false, true},
    };
    for (const Case& c : cases) {
        const LevelRules::StarChestLook look = LevelRules::ChestLook(c.stars, 10, c.claimed);
        EXPECT_EQ(look.ready, c.ready) << c.stars << " " << c.claimed;
        EXPECT_EQ(look.claimed, c.mark) << c.stars << " " << c.claimed;
    }
}

// The record's counts decide the chests (the claim checks them); the shown constants stand in
// only where a record lacks a chest.
TEST(LevelRules, ChestsNeedTheRecordsStarsElseTheShownOnes) {
    StarReward record;
    record.Star = {8, 16};
    EXPECT_EQ(LevelRules::StarsNeeded(&record, 0), 8);
    EXPECT_EQ(LevelRules::StarsNeeded(&record, 1), 16);
    EXPECT_EQ(LevelRules::StarsNeeded(&record, 2), 30);
    EXPECT_EQ(LevelRules::StarsNeeded(nullptr, 1), 20);
}

} // namespace
