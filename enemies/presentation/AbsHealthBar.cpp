/*
 * Shows, hides and scales an enemy's health bar, skipping whichever of its objects is not set.
 */
#include "enemies/presentation/AbsHealthBar.h"

#include "engine/core/Object.h"

void AbsHealthBar::Init() {
    if (transhealthFilter) transhealthFilter->transform().setLocalScale(tempLocalScale);
    SetStateHpBar(false);
}

void AbsHealthBar::TakeDamage(float currentHp, float maxHp) {
    if (go_healthBar && !go_healthBar->activeSelf()) go_healthBar->setActive(true);
    if (currentHp > 0.f && maxHp > 0.f && transhealthFilter) {
        // The scale is the health fraction: 30 of 120 gives 0.25, with y and z kept.
        transhealthFilter->transform().setLocalScale({currentHp / maxHp, tempLocalScale.y, tempLocalScale.z});
    }
}

void AbsHealthBar::SetStateHpBar(bool state) {
    if (go_healthBar) go_healthBar->setActive(state);
}
