/*
 * Starts every level of the game database on four difficulties and checks that its first wave puts
 * an enemy on the field. Stub enemies are registered under the table's prefab paths, so spawning
 * works without real prefabs. Each combination gets a fresh LevelController, which is destroyed
 * before the next one begins.
 */
#include "WaveFixture.h"

#include "foundation/data/GameDatabase.h"

#include <set>

namespace wave_test {
namespace {

// Every enemy template of the shipped table answers with a stand-in enemy.
class ShippedLevels : public WaveScene {
protected:
    ShippedLevels() {
        for (const Enemy& enemy : GameDatabase::Instance().enemyConfigManager.listEnemy) {
            // Skips blank paths, the path the base fixture has already registered, and repeats,
            // since several enemies may share a prefab. Because kEnemyPath never enters the set,
            // the destructor leaves its removal to the base.
            if (enemy.enemyPrefab.empty() || enemy.enemyPrefab == kEnemyPath || !paths.insert(enemy.enemyPrefab).second) continue;
            engine::Templates::add(enemy.enemyPrefab, [](engine::Object& root) { root.addComponent<StubEnemy>(); });
        }
    }
    ~ShippedLevels() override {
        for (const auto& path : paths) engine::Templates::remove(path);
    }
    std::set<std::string> paths;
};

TEST_F(ShippedLevels, EveryLevelOnEveryDifficultySpawnsItsFirstWave) {
    const LevelConfigManager& levels = GameDatabase::Instance().levelConfigManager;
    ASSERT_EQ(levels.listLevel.size(), 40u);
    // The fixture's own level would otherwise run beside the ones created below.
    engine::Object::destroy(&level->object());
    frames(1);
    for (const LevelConfig& config : levels.listLevel) {
        for (LEVEL_DIFFICULT difficult :
             {LEVEL_DIFFICULT::NORMAL, LEVEL_DIFFICULT::HARD, LEVEL_DIFFICULT::HELL, LEVEL_DIFFICULT::EPIC}) {
            SCOPED_TRACE(config.name + " " + std::string(enumName(difficult)));
            ASSERT_FALSE(config.listWave.empty());
            const WaveData& first = config.listWave.front();
            ASSERT_FALSE(first.listEnemyData.empty());
            // The log is shared by all rounds; spawns left from the round before would satisfy the
            // count check.
            spawns.clear();
            auto& battle = engine::Object::create("level").addComponent<LevelController>();
            // InitLevel alone has to get the first wave going, as NextWave is not called here.
            battle.InitLevel(config.level, difficult);
            EXPECT_GT(battle.speedAttackBonus, 0.f);
            EXPECT_GT(battle.speedMoveBonus, 0.f);
            // Adds up every wait before the first enemy; the last 0.3 s covers the spawn delay.
            seconds(LevelController::kFirstWaveWait + first.delay + first.listEnemyData.front().timeOut + 0.3f);
            ASSERT_TRUE(battle.currentWave);
            EXPECT_GE(spawns.size(), 1u);
            for (const auto& e : first.listEnemyData) {
                const Enemy* enemy = GameDatabase::Instance().enemyConfigManager.FindEnemyConfig(e.id);
                ASSERT_NE(enemy, nullptr) << "enemy " << e.id;
                EXPECT_FALSE(enemy->enemyPrefab.empty());
            }
            engine::Object::destroy(&battle.object());
            frames(1);
        }
    }
}

} // namespace
} // namespace wave_test
