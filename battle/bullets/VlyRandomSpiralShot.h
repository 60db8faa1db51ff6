#pragma once

#include "battle/bullets/VlyBaseShot.h"

// A spiral from m_startAngle turning m_shiftAngle per bullet, each bullet scattered within
// m_randomRangeSize of its place at a random speed, a random delay apart.
class VlyRandomSpiralShot : public VlyBaseShot {
public:
    float m_startAngle = 180.f;
    float m_shiftAngle = 5.f;
    float m_randomRangeSize = 30.f;
    float m_randomSpeedMin = 1.f;
    float m_randomSpeedMax = 3.f;
    float m_randomDelayMin = 0.01f;
    float m_randomDelayMax = 0.1f;

    void Shoot() override;
};
