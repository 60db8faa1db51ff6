/*
 * Connects the hero's list of shots to the hero and fires them by index or all together; Init
 * hands out the owner stored by InitFirst, so it must run after it.
 */
#include "heroes/hero/AbsAttackHeroController.h"

#include "battle/bullets/VlyBaseShot.h"
#include "heroes/hero/AbsHeroController.h"

void AbsAttackHeroController::Init() {
    for (std::size_t i = 0; i < listWave.size(); ++i) {
        // An empty entry is skipped without shifting the indices of those after it.
        if (VlyBaseShot* shot = listWave[i].get()) shot->Init(heroController, static_cast<int>(i));
    }
}

void AbsAttackHeroController::Shoot(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= listWave.size()) return;
    if (VlyBaseShot* shot = listWave[static_cast<std::size_t>(index)].get()) shot->Shoot();
}

void AbsAttackHeroController::ShootAllWave() {
    for (const auto& wave : listWave) {
        if (VlyBaseShot* shot = wave.get()) shot->Shoot();
    }
}
