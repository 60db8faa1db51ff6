#include "enemies/bosses/core/AbsBossController.h"

#include "enemies/core/AbsAttackEnemyController.h"
#include "enemies/core/AttackConditions.h"
#include "enemies/presentation/AbsEnemyColliderController.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/events/EventInGameManager.h"
#include "foundation/core/helpers/MzU.h"

#include <algorithm>

void BossParameter::TakeDamage(int amount) {
    EnemyParameter::TakeDamage(amount);
    EventInGameManager::Instance().OnHealthBossChange(std::max(HpCurrent, 0), HpMax());
}

void AbsBossController::InitFirst(int id) {
    AbsEnemyController::InitFirst(id);
    // Made before the first spawn's Init reads it, in place of the ordinary stats.
    enemyParameter = std::make_unique<BossParameter>();
}

void AbsBossController::InitFistOther() {
    // A boss's attack needs no distance: its skills bring it to the hero.
    if (attackController) attackController->InitAttackCondion(std::make_unique<AlwaysAttackCondision>());
}

void AbsBossController::Init(const EnemyData& data, WaveController& wave, std::vector<std::string> stonesToDrop) {
    if (isInitFirst) StopSkills();
    AbsEnemyController::Init(data, wave, std::move(stonesToDrop));
    numberAttack = 0;
    // The last life's skill must not follow the boss into this one (the skeleton boss would
    // stay immune until its first attack).
    idSkillCurrent = 0;
    EventInGameManager::Instance().OnEnemyAppear(enemyDataConfig);
}

int AbsBossController::GetIdSkill() {
    if (numberAttack == 0) return 1;
    return MzU::RandomExcept(1, NumberSkill() + 1, idSkillCurrent);
}

void AbsBossController::UpdateSkill() {
    idSkillCurrent = GetIdSkill();
    numberAttack += 1;
}

int AbsBossController::GetLevelSkill() const {
    if (levelSkill.empty()) return 0;
    const int last = static_cast<int>(levelSkill.size()) - 1;
    return levelSkill[static_cast<std::size_t>(std::min(numberAttack, last))];
}

void AbsBossController::StopSkills() {
    KillTracked();
    engine::Tweens::killAll(&transform());
    if (AbsEnemyColliderController* boxes = colliderController.get()) {
        for (const AttackEnemyObject& box : boxes->ls_AttackObject) boxes->SetStateCollider(box.typeAttack, false);
    }
}

engine::TweenHandle& AbsBossController::Fly(engine::Vec3 to, float speed, engine::Ease ease, std::function<void()> onArrive) {
    engine::Tweens::killAll(&transform());
    engine::TweenHandle handle = engine::Tweens::move(transform(), to, speed).setSpeedBased().setEase(ease);
    if (onArrive) handle.onComplete(std::move(onArrive));
    return Track(handle);
}
