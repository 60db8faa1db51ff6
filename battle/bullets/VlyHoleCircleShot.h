#pragma once

#include "battle/bullets/VlyBaseShot.h"

// A full circle of m_bulletNum directions from 0 with a gap of m_holeSize degrees round
// m_holeCenterAngle; the gap wraps round 0/360 like any other direction. Fires whenever asked.
class VlyHoleCircleShot : public VlyBaseShot {
public:
    float m_holeCenterAngle = 180.f;
    float m_holeSize = 20.f;

    void Shoot() override;
};
