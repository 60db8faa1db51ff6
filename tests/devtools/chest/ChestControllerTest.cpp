/*
 * Draws stones from chests and checks what comes out, using both the shipped chests and small ones
 * built in the tests. A test copies a chest into the controller, seeds the random generator and
 * then draws; the seed has to come first for a result to be repeatable. OpenChest leaves its
 * result in kinds, where the tests read it, while TestOpenChest is judged by the lines it logs.
 */
#include "devtools/chest/ChestController.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "foundation/data/GameDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

using devtools::ChestController;

namespace {

class ChestTrial : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::setAssetsDir(ZH_SOURCE_ASSETS_DIR);
        db = GameDatabase::LoadRaw(GameDatabase::PATH);
    }
    void TearDown() override { engine::Paths::reset(); }

    // Adds up the amounts over all kinds, so a draw can be held against the chest's Stone count
    // however it was split.
    static int Total(const ChestController& trial) {
        int total = 0;
        for (const auto& kind : trial.kinds) total += kind.amount;
        return total;
    }

    engine::Runtime runtime;
    std::unique_ptr<GameDatabase> db;
};

TEST_F(ChestTrial, TheEarlierDrawEndsWithinItsBoundsOnEveryShippedChest) {
    const auto& chests = db->chestConfigManager.GetAllChest();
    ASSERT_FALSE(chests.empty());
    for (const Chest& chest : chests) {
        ChestController trial(db->stoneManager.GetAllStone());
        trial.chestConfig = chest;
        // One controller serves all 300 seeds, so kinds left over from an earlier draw would push
        // the total past chest.Stone.
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            engine::Random::seed(seed);
            trial.OpenChest();
            ASSERT_FALSE(trial.kinds.empty()) << chest.Name << " seed " << seed;
            // The smaller figure is the limit: a chest with 5 stones and a MaxType of 8 can give
            // at most 5 kinds.
            EXPECT_LE(static_cast<int>(trial.kinds.size()), std::min(chest.Stone, chest.MaxType))
                << chest.Name << " seed " << seed;
            EXPECT_EQ(Total(trial), chest.Stone) << chest.Name << " seed " << seed;
            std::set<const Stone*> picked;
            for (const auto& kind : trial.kinds) {
                ASSERT_NE(kind.stone, nullptr) << chest.Name;
                EXPECT_EQ(kind.stone->Rarity, kind.rarity);
                EXPECT_TRUE(picked.insert(kind.stone).second) << "a stone repeats in " << chest.Name;
            }
        }
    }
}

TEST_F(ChestTrial, MoreKindsThanStonesEndsAtTheStones) {
    Chest chest;
    chest.ID = 90;
    chest.Stone = 5;
    chest.Common = 1.f;
    chest.MinType = 8;
    chest.MaxType = 8;
    ChestController trial(db->stoneManager.GetAllStone());
    trial.chestConfig = chest;
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        engine::Random::seed(seed);
        trial.OpenChest();
        // Eight kinds are asked of five stones, so the draw has to cut maxTypeStone to 5.
        EXPECT_EQ(trial.maxTypeStone, 5);
        EXPECT_LE(trial.kinds.size(), 5u);
        EXPECT_EQ(Total(trial), 5);
    }
}

TEST_F(ChestTrial, ARarityRunDryEndsThePicksWithAMessage) {
    // Ruby is the one COMMON stone and Common is 1, so the first of the four picks takes it and
    // the second finds none. The list must outlive the controller's results, as kinds point into
    // it.
    const std::vector<Stone> stones = {Stone{1, "Ruby", RARITY::COMMON}, Stone{2, "Opal", RARITY::RARE}};
    Chest chest;
    chest.ID = 91;
    chest.Stone = 12;
    chest.Common = 1.f;
    chest.MinType = 4;
    chest.MaxType = 4;
    ChestController trial(stones);
    trial.chestConfig = chest;
    engine::LogCapture log;
    engine::Random::seed(3);
    trial.OpenChest();
    ASSERT_GE(trial.kinds.size(), 2u);
    EXPECT_EQ(trial.kinds[0].stone, &stones[0]);
    // The failed pick stays in kinds with a null stone, so code that reads kinds after a draw has
    // to allow for it.
    EXPECT_EQ(trial.kinds[1].stone, nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no COMMON stone left"));
}

TEST_F(ChestTrial, TheGameDrawLogsOneLinePerKind) {
    const Chest* chest = db->chestConfigManager.GetChestByID(4);
    ASSERT_NE(chest, nullptr);
    ChestController trial(db->stoneManager.GetAllStone());
    trial.chestConfig = *chest;
    engine::LogCapture log;
    engine::Random::seed(11);
    trial.TestOpenChest();
    const auto lines = log.lines();
    ASSERT_FALSE(lines.empty());
    int total = 0;
    for (const auto& line : lines) {
        // A line ends in a colon and the amount. Searching from the right keeps a name that itself
        // holds a colon whole.
        const auto colon = line.text.rfind(':');
        ASSERT_NE(colon, std::string::npos) << line.text;
        const std::string name = line.text.substr(0, colon);
        EXPECT_TRUE(std::any_of(db->stoneManager.GetAllStone().begin(), db->stoneManager.GetAllStone().end(),
                                [&](const Stone& s) { return s.Name == name; }))
            << line.text;
        total += std::stoi(line.text.substr(colon + 1));
    }
    EXPECT_EQ(total, chest->Stone);
    EXPECT_LE(static_cast<int>(lines.size()), chest->MaxType);
}

} // namespace
