#pragma once

#include "battle/bullets/VlyBaseShot.h"
#include "battle/bullets/VlyLockOnTarget.h"

// Missiles one at a time, m_betweenDelay apart, each starting toward the target and then
// turning after it at m_homingAngleSpeed; without a target they fly straight up.
class VlyHomingShot : public VlyBaseShot, public VlyLockOnTarget {
public:
    float m_betweenDelay = 0.1f;
    float m_homingAngleSpeed = 20.f;

    void Shoot() override;
};
