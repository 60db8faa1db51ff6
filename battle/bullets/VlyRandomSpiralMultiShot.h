#pragma once

#include "battle/bullets/VlyBaseShot.h"

// The random spiral on m_spiralWayNum evenly spaced arms, one bullet per arm in turn, a
// random delay after each full round.
class VlyRandomSpiralMultiShot : public VlyBaseShot {
public:
    int m_spiralWayNum = 4;
    float m_startAngle = 180.f;
    float m_shiftAngle = 5.f;
    float m_randomRangeSize = 30.f;
    float m_randomSpeedMin = 1.f;
    float m_randomSpeedMax = 3.f;
    float m_randomDelayMin = 0.01f;
    float m_randomDelayMax = 0.1f;

    void Shoot() override;
};
