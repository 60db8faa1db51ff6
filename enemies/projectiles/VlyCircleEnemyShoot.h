#pragma once

#include "battle/bullets/VlyBaseShot.h"

// A ring of m_bulletNum directions round m_angle with a gap: indices 0, 1, 6 and 7 never
// fire, so 8 bullets leave four neighbouring directions (6, 7, 0, 1) open. Fires at once on
// every Shoot(), overlapping or not.
class VlyCircleEnemyShoot final : public VlyBaseShot {
public:
    void Init(engine::Component* owner, int shotIndex) override;
    void Shoot() override;
    void PlaySound() override {}

    static bool Skipped(int index) { return index == 0 || index == 1 || index == 6 || index == 7; }
};
