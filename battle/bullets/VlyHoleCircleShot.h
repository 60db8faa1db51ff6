#pragma once

#include "battle/bullets/VlyBaseShot.h"

// A full circle of m_bulletNum directions from 0 with a gap of m_holeSize degrees round
// m_holeCenterAngle (brought into 0..360 first). The gap is measured on 0..360 as it stands:
// a gap round 0 spares the directions just above 0 but not those just below 360. Fires
// whenever asked.
class VlyHoleCircleShot : public VlyBaseShot {
public:
    float m_holeCenterAngle = 180.f;
    float m_holeSize = 20.f;

    void Shoot() override;
};
