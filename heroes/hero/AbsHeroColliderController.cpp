/*
 * Switches the hero's hit boxes on and off by attack kind. InitFirst ties each box's ColliderTemp
 * to the hero, after which the boxes are found through GetCollider.
 */
#include "heroes/hero/AbsHeroColliderController.h"

#include "engine/core/Object.h"
#include "heroes/hero/AbsHeroController.h"
#include "heroes/hero/ColliderTemp.h"

void AbsHeroColliderController::InitFirst(AbsHeroController& owner) {
    heroController = &owner;
    idHero = owner.idHero;
    for (const AttackHeroObject& entry : ls_AttackObject) {
        engine::Object* box = entry.objectCollider.get();
        if (ColliderTemp* hit = box ? box->getComponent<ColliderTemp>() : nullptr) hit->InitFirst(owner);
    }
}

engine::Object* AbsHeroColliderController::GetCollider(TypeAttackHero type) const {
    engine::Object* found = nullptr;
    for (const AttackHeroObject& entry : ls_AttackObject) {
        // There is no early exit, so the last entry of a kind wins, even if its object is gone and
        // null comes back.
        if (entry.typeAttack == type) found = entry.objectCollider.get();
    }
    return found;
}

void AbsHeroColliderController::SetStateCollider(TypeAttackHero type, bool state) {
    if (engine::Object* box = GetCollider(type)) box->setActive(state);
}

bool AbsHeroColliderController::IsEnableCollider(TypeAttackHero type) const {
    const engine::Object* box = GetCollider(type);
    // A box under an inactive parent also counts as off.
    return box && box->activeInHierarchy();
}

void AbsHeroColliderController::ResetBoxCollider() {
    // Walks the list instead of using GetCollider, so a box hidden behind a later entry of its
    // kind is switched off too.
    for (const AttackHeroObject& entry : ls_AttackObject) {
        if (engine::Object* box = entry.objectCollider.get()) box->setActive(false);
    }
}
