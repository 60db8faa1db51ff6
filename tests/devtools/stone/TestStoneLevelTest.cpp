/*
 * Fills the difficulty figures and stone ranges of levels with TestStoneLevel and compares them
 * with known values and with the shipped files. A test puts levels, and for stones also table rows
 * and a difficulty, into the tool's public fields, then calls one of the two calculations, which
 * change those levels in place. Both return an error message on failure and nothing on success,
 * which is why a false result is the good one.
 */
#include "devtools/data/LevelFile.h"
#include "devtools/stone/TestStoneLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using devtools::TestStoneLevel;

namespace {

// Sets only the number and the name. The difficulty entries are those a new LevelConfig starts
// with, and the tests rely on all four being there.
LevelConfig Level(int number) {
    LevelConfig level;
    level.level = number;
    level.name = "Level_" + std::to_string(number);
    return level;
}

TEST(CalculateDifficult, CoinsAndBonusesFollowTheDifficulty) {
    // Each row becomes one level at the same index in tool.level, and only the difficulty named in
    // the row is checked on it.
    const struct {
        int level;
        LEVEL_DIFFICULT difficult;
        int coins, bonus;
        float attack, move;
    } cases[] = {
        {1, LEVEL_DIFFICULT::NORMAL, 1000, 0, 1.0f, 1.0f},
        {10, LEVEL_DIFFICULT::HELL, 1930, 6, 1.6f, 1.2f},
        {40, LEVEL_DIFFICULT::EPIC, 4620, 10, 2.0f, 1.3f},
        {2, LEVEL_DIFFICULT::HARD, 1210, 3, 1.3f, 1.1f},
    };
    TestStoneLevel tool;
    for (const auto& c : cases) tool.level.push_back(Level(c.level));
    ASSERT_FALSE(tool.CalculateDifficult());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const LevelDifficultData* data = tool.level[i].GetLevelDifficultData(cases[i].difficult);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->coinReward, cases[i].coins) << cases[i].level;
        EXPECT_EQ(data->levelBonus, cases[i].bonus) << cases[i].level;
        EXPECT_FLOAT_EQ(data->speedAttackBonus, cases[i].attack) << cases[i].level;
        EXPECT_FLOAT_EQ(data->speedMoveBonus, cases[i].move) << cases[i].level;
    }
}

TEST(CalculateDifficult, ChangesNoneOfTheShippedLevels) {
    std::vector<devtools::LevelFile> files;
    TestStoneLevel tool;
    for (const auto& path : devtools::LevelPaths(ZH_SOURCE_ASSETS_DIR)) {
        std::string error;
        auto file = devtools::LevelFile::Read(path, error);
        ASSERT_TRUE(file) << error;
        // The tool gets its own copy, so the file keeps the shipped figures to compare with. This
        // has to come before the move below, which empties the local file.
        tool.level.push_back(file->Level());
        files.push_back(std::move(*file));
    }
    ASSERT_EQ(files.size(), 40u);
    ASSERT_FALSE(tool.CalculateDifficult());
    for (std::size_t k = 0; k < files.size(); ++k) {
        for (const LevelDifficultData& data : tool.level[k].levelDifficult) {
            // Entries are matched by difficulty and not by index, so their order in a file doesn't
            // matter.
            const LevelDifficultData* shipped = files[k].Level().GetLevelDifficultData(data.difficult);
            ASSERT_NE(shipped, nullptr);
            // The figures are compared exactly, floats included, since a small difference could
            // already alter the file.
            EXPECT_EQ(shipped->coinReward, data.coinReward) << files[k].Path();
            EXPECT_EQ(shipped->levelBonus, data.levelBonus) << files[k].Path();
            EXPECT_EQ(shipped->speedAttackBonus, data.speedAttackBonus) << files[k].Path();
            EXPECT_EQ(shipped->speedMoveBonus, data.speedMoveBonus) << files[k].Path();
            // Writing the calculated figures back is the stronger check: after all four, the file
            // must still count as unchanged.
            ASSERT_TRUE(files[k].SetDifficulty(data));
        }
        EXPECT_FALSE(files[k].Changed()) << files[k].Path() << " would be rewritten";
    }
}

TEST(CalculateStone, RangesComeFromTheRows) {
    Normal row;
    row.StoneCollect = 7;
    row.Stone_Reward = 3;
    row.PercentCommon2 = 0.6f;
    row.PercentEpic2 = 0.1f;
    row.PercentRare1 = 0.3f;
    row.PercentSuperRare1 = 0.2f;
    TestStoneLevel tool;
    tool.level = {Level(1), Level(2)};
    // Rows go to levels by position, so the filled row belongs to the second level. The first row
    // is there only to keep the two counts equal.
    tool.stoneConfig = {Normal{}, row};
    tool.difficult = LEVEL_DIFFICULT::HARD;
    // A copy and not a reference, because it has to keep the values from before the calculation.
    const LevelDifficultData untouched = *tool.level[1].GetLevelDifficultData(LEVEL_DIFFICULT::NORMAL);
    ASSERT_FALSE(tool.CalculateStone());
    const LevelDifficultData& hard = *tool.level[1].GetLevelDifficultData(LEVEL_DIFFICULT::HARD);
    // For HARD, a StoneCollect of 7 gives 5 to 8 dropped stones and a Stone_Reward of 3 gives 2 to
    // 3 reward stones. The drop takes the percentages ending in 2, the reward those ending in 1.
    EXPECT_EQ(hard.stoneDropConfig.rangeStone, (engine::Vec2{5.f, 8.f}));
    EXPECT_EQ(hard.stoneDropConfig.rangeTypeStone, (engine::Vec2{5.f, 6.f}));
    EXPECT_FLOAT_EQ(hard.stoneDropConfig.percentCommon, 0.6f);
    EXPECT_FLOAT_EQ(hard.stoneDropConfig.percentEpic, 0.1f);
    EXPECT_EQ(hard.stoneReward.rangeStone, (engine::Vec2{2.f, 3.f}));
    EXPECT_EQ(hard.stoneReward.rangeTypeStone, (engine::Vec2{2.f, 4.f}));
    EXPECT_FLOAT_EQ(hard.stoneReward.percentRare, 0.3f);
    EXPECT_FLOAT_EQ(hard.stoneReward.percentSuperRare, 0.2f);
    EXPECT_EQ(hard.coinReward, 0) << "only the stones are filled";
    const LevelDifficultData& normal = *tool.level[1].GetLevelDifficultData(LEVEL_DIFFICULT::NORMAL);
    EXPECT_EQ(normal.stoneDropConfig.rangeStone, untouched.stoneDropConfig.rangeStone);
}

TEST(CalculateStone, RefusesWithoutChangingAnything) {
    const auto unchanged = [](const TestStoneLevel& tool) {
        for (const LevelConfig& level : tool.level) {
            for (const LevelDifficultData& data : level.levelDifficult) {
                // A filled entry has kDropKinds as its range of kinds, so finding it anywhere
                // means that a level was changed.
                if (data.stoneDropConfig.rangeTypeStone == TestStoneLevel::kDropKinds) return false;
            }
        }
        return true;
    };
    Normal row;
    row.StoneCollect = 10;
    const struct {
        const char* name;
        std::size_t rows;
        bool dropHell;
        const char* message;
    } cases[] = {
        {"more rows than levels", 3, false, "3 rows for 2 levels"},
        {"fewer rows than levels", 1, false, "1 rows for 2 levels"},
        {"a level without the difficulty", 2, true, "has no HELL entry"},
    };
    for (const auto& c : cases) {
        TestStoneLevel tool;
        tool.level = {Level(1), Level(2)};
        // Index 2 is the HELL entry. It is taken from the second level, so a tool that checked
        // each level only as it filled it would already have changed the first one.
        if (c.dropHell) tool.level[1].levelDifficult.erase(tool.level[1].levelDifficult.begin() + 2);
        tool.stoneConfig.assign(c.rows, row);
        tool.difficult = LEVEL_DIFFICULT::HELL;
        const auto error = tool.CalculateStone();
        ASSERT_TRUE(error) << c.name;
        EXPECT_NE(error->find(c.message), std::string::npos) << *error;
        EXPECT_TRUE(unchanged(tool)) << c.name;
    }
}

} // namespace
