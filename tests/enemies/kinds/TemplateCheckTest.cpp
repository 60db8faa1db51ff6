/*
 * Runs the check of the game data against the registered enemy prefabs, once with a prefab renamed
 * to one that has no template and once on the data as loaded. Both tests load the database anew,
 * so the renaming stays within its own test.
 */
#include "enemies/EnemyTemplateCheck.h"
#include "enemies/EnemyTemplates.h"
#include "engine/core/Application.h"
#include "foundation/data/GameDatabase.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class TemplateCheck : public ::testing::Test {
protected:
    TemplateCheck() { RegisterEnemyTemplates(); }
    ~TemplateCheck() override { engine::Application::resetForTests(); }
};

TEST_F(TemplateCheck, AWaveKindWithoutTemplateIsRefusedNamingLevelFileAndWave) {
    auto db = GameDatabase::LoadRaw("Data/GameDB");
    for (Enemy& enemy : db->enemyConfigManager.listEnemy) {
        if (enemy.ID == 1) enemy.enemyPrefab = "Prefabs/Enemy/Spiders/Missing";
    }
    const DataProblems problems = CheckEnemyTemplates(*db);
    ASSERT_FALSE(problems.empty());
    std::set<std::string> files;
    for (const DataProblem& p : problems) {
        // Problems about other enemies may be listed too; only those naming the renamed prefab are
        // examined.
        if (p.message.find("Missing") == std::string::npos) continue;
        files.insert(p.file);
        EXPECT_NE(p.file.find("Levels/Level_"), std::string::npos) << p.Text();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(p.record.rfind("level ", 0), 0u) << p.Text();
        EXPECT_EQ(p.field.rfind("listWave[", 0), 0u) << p.Text();
        EXPECT_NE(p.field.find("].listEnemyData["), std::string::npos) << p.Text();
        EXPECT_NE(p.message.find("Tiny Spider"), std::string::npos) << p.Text();
    }
    // Level 1 opens with tiny spiders.
    for (const LevelConfig& level : db->levelConfigManager.listLevel) {
        if (level.level == 1) {
            EXPECT_TRUE(files.count(level.sourceFile)) << problems.front().Text();
        }
    }
}

TEST_F(TemplateCheck, TheShippedBatsAndSpidersAllHaveTemplates) {
    auto db = GameDatabase::LoadRaw("Data/GameDB");
    for (const DataProblem& p : CheckEnemyTemplates(*db)) {
        for (int id = 1; id <= 6; ++id) {
            // The space and bracket after the number keep enemy 1 from matching enemy 10. Problems
            // with ids above 6 are let through.
            EXPECT_EQ(p.message.rfind("enemy " + std::to_string(id) + " (", 0), std::string::npos) << p.Text();
        }
    }
}

} // namespace
