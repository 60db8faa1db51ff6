/*
 * Sets up the world the boss tests run in and gives them the means to steer a boss. It adds a
 * screen with two side warnings to the enemy test world, so a skill can light them and a test can
 * look at left and right. A test normally calls SpawnBoss, then PastAppear, then Force, and
 * follows the state machine with InSkill and InIdle.
 */
#pragma once

#include "../core/EnemyWorld.h"

#include "battle/ui/GUIManager.h"
#include "battle/ui/hud/PanelWarning.h"
#include "enemies/bosses/core/AbsBossController.h"
#include "enemies/bosses/core/AbsBossStateController.h"
#include "enemies/fsm/AbsEnemyFsm.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

#include <vector>

namespace boss_test {

inline constexpr int kBossBat = 14;
inline constexpr int kBossSkeleton = 15;
inline constexpr int kBossAnubis = 16;

// The enemy test world with the battle screen's side warnings, and helpers to drive a boss.
class BossWorld : public enemy_test::EnemyWorld {
public:
    BossWorld() {
        engine::Object& g = engine::Object::create("GUI");
        auto& gui = g.addComponent<GUIManager>();
        auto& panel = engine::Object::create("Warnings", &g).addComponent<PanelWarning>();
        left = &engine::Object::create("Left", &panel.object());
        right = &engine::Object::create("Right", &panel.object());
        // Both warnings start hidden, so one found active later has been lit during the test.
        left->setActive(false);
        right->setActive(false);
        panel.ls_Warning = {{TYPE_WARNING::LEFT, left}, {TYPE_WARNING::RIGHT, right}};
        gui.panelWarning = &panel;
    }

    AbsBossController& SpawnBoss(int id, engine::Vec3 pos) {
        auto* boss = dynamic_cast<AbsBossController*>(&Spawn(id, pos));
        EXPECT_NE(boss, nullptr);
        return *boss;
    }

    // Past the appear flicker, in the idle state, with no attack due yet.
    void PastAppear(AbsBossController& boss) {
        ASSERT_TRUE(until([&] { return !boss.stateEnemyParameter->isAppear; }, 2.f));
        // The flag drops before the state machine has moved on, so one more frame is needed to
        // reach idle.
        frames(1);
    }

    // Starts skill n now, as the attack clock would when it chose it.
    void Force(AbsBossController& boss, int skill) {
        boss.idSkillCurrent = skill;
        // Forcing counts as at least the first attack, since the level lookup goes by this number;
        // a higher count is kept.
        boss.numberAttack = std::max(boss.numberAttack, 1);
        // The flag is just a request. The frame after it makes the state machine act, so the skill
        // is already running when Force returns.
        boss.stateEnemyParameter->isAttack = true;
        frames(1);
    }

    bool InSkill(const AbsBossController& boss, int skill) const {
        const auto* machine = dynamic_cast<const AbsBossStateController*>(boss.stateController.get());
        // States are compared by address. Skill numbers start at 1 and the array at 0, so skill 3
        // is attackStates[2]; a skill of 0 would turn into a huge index and must not be passed.
        return machine && boss.stateController->currentState.get() ==
                              static_cast<StateFsm*>(machine->attackStates[static_cast<std::size_t>(skill - 1)].get());
    }
    bool InIdle(const AbsBossController& boss) const {
        return boss.stateController->currentState.get() == static_cast<StateFsm*>(boss.stateController->idleState.get());
    }

    static bool AnyBoxOpen(const AbsBossController& boss) {
        // A single open box is enough, whichever attack it belongs to.
        for (const AttackEnemyObject& box : boss.colliderController->ls_AttackObject) {
            if (boss.colliderController->IsEnableCollider(box.typeAttack)) return true;
        }
        return false;
    }

    engine::Object* left = nullptr;
    engine::Object* right = nullptr;
};

} // namespace boss_test
