/*
 * Prepares a profile and a level for a boss test, then reads the running fight. Apply raises the
 * profile through the controller's own update calls, and KeepBossWaves edits the level table of
 * the shared GameDatabase in place, so the shortened level stays so for whatever reads that table
 * afterwards. LiveBosses and SkillState only look at the scene, so a test can ask them repeatedly
 * while it plays.
 */
#include "tests/player/driver/BossFight.h"

#include "battle/world/LevelController.h"
#include "battle/world/WaveController.h"
#include "enemies/bosses/core/AbsBossController.h"
#include "enemies/bosses/core/AbsBossStateController.h"
#include "enemies/fsm/AbsEnemyFsm.h"
#include "engine/core/Object.h"
#include "engine/core/SceneSingleton.h"
#include "foundation/data/GameDatabase.h"
#include "foundation/save/UserProfileController.h"

#include <algorithm>

namespace test_player {

void Apply(UserProfileController& profile, const Profile& p) {
    profile.UpdateHeroSelect(p.hero);
    // Counts up from the saved level, or from 1 without an entry: 1 to a target of 4 makes three
    // upgrades, and a hero already at the target gets none.
    for (int level = profile.dataPlayer().levelHeroes.get(p.hero, 1); level < p.heroLevel; ++level) {
        profile.UpdateLevelHero(p.hero);
    }
    // What the lobby does after an upgrade: the skills the new level reaches, the first selected.
    profile.UnlockAllSkill();
    profile.SetSkillSelectDefault(p.hero);
    for (const Equipment& piece : GameDatabase::Instance().equipConfigManager.GetAllEquipments()) {
        if (piece.Rarity != p.rarity) continue;
        profile.UpdateStateEquipment(piece.ID);
        for (int level = profile.dataPlayer().levelEquips.get(piece.ID, 1); level < p.equipLevel; ++level) {
            profile.UpdateLevelEquip(piece.ID);
        }
        profile.UpdateEquipSelected(p.hero, piece.Type, piece.ID);
    }
}

void KeepBossWaves(int levelNumber, const std::vector<int>& bosses) {
    for (LevelConfig& level : GameDatabase::Instance().levelConfigManager.listLevel) {
        if (level.level != levelNumber) continue;
        // A boss wave keeps its other enemies too. An empty `bosses` list removes each wave of the
        // level, because none_of is then true.
        std::erase_if(level.listWave, [&](const WaveData& wave) {
            return std::none_of(wave.listEnemyData.begin(), wave.listEnemyData.end(), [&](const EnemyData& e) {
                return std::find(bosses.begin(), bosses.end(), e.id) != bosses.end();
            });
        });
    }
}

std::vector<AbsBossController*> LiveBosses() {
    std::vector<AbsBossController*> bosses;
    LevelController* level = engine::SceneSingleton<LevelController>::find();
    WaveController* wave = level ? level->currentWave.get() : nullptr;
    if (!wave) return bosses;
    for (const auto& ref : wave->listEnemy) {
        auto* boss = dynamic_cast<AbsBossController*>(ref.get());
        if (boss && boss->object().activeInHierarchy() && boss->enemyParameter && boss->enemyParameter->HpCurrent > 0) {
            bosses.push_back(boss);
        }
    }
    return bosses;
}

int SkillState(const AbsBossController& boss) {
    const auto* machine = dynamic_cast<const AbsBossStateController*>(boss.stateController.get());
    if (!machine) return 0;
    // Skills count from 1 but attackStates from 0, so skill 3 is compared with attackStates[2].
    for (int n = 1; n <= machine->NumberSkill(); ++n) {
        if (boss.stateController->currentState.get() ==
            static_cast<StateFsm*>(machine->attackStates[static_cast<std::size_t>(n - 1)].get())) {
            return n;
        }
    }
    return 0;
}

} // namespace test_player
