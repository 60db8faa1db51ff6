/*
 * Switches an enemy's attack hit boxes on and off by attack type and arms them with its damage.
 * InitFirst must come before Init, which otherwise finds no controller and arms the boxes with 0.
 */
#include "enemies/presentation/AbsEnemyColliderController.h"

#include "enemies/core/AbsEnemyController.h"
#include "enemies/presentation/EnemyBoxAttack.h"
#include "engine/core/Object.h"

void AbsEnemyColliderController::InitFirst(AbsEnemyController& controller) {
    enemyController = &controller;
    idEnemy = controller.idEnemy;
}

void AbsEnemyColliderController::Init() {
    const int damage = enemyController && enemyController->enemyParameter ? enemyController->enemyParameter->Damage() : 0;
    for (const AttackEnemyObject& entry : ls_AttackObject) {
        if (!entry.objectCollider) continue;
        // Closes a box that the last life may have left open in mid-attack.
        entry.objectCollider->setActive(false);
        if (auto* box = entry.objectCollider->getComponent<EnemyBoxAttack>()) box->Init(damage);
    }
}

engine::Object* AbsEnemyColliderController::GetCollider(TypeAttackEnemy type) const {
    // The loop runs to the end on purpose of the last match winning; null means no box has this
    // type.
    engine::Object* found = nullptr;
    for (const AttackEnemyObject& entry : ls_AttackObject) {
        if (entry.typeAttack == type) found = entry.objectCollider;
    }
    return found;
}

void AbsEnemyColliderController::SetStateCollider(TypeAttackEnemy type, bool state) {
    if (engine::Object* box = GetCollider(type)) box->setActive(state);
}

bool AbsEnemyColliderController::IsEnableCollider(TypeAttackEnemy type) const {
    engine::Object* box = GetCollider(type);
    // Also false when the box itself is on but a parent object is inactive.
    return box && box->activeInHierarchy();
}
