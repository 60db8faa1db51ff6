#pragma once

#include "battle/bullets/VlyBaseShot.h"

// m_bulletNum bullets one by one at random speeds and directions within m_randomRangeSize
// round m_randomCenterAngle, a random delay apart. With m_evenlyDistribute the bullets are
// shared out over the range's four quarters (for four bullets or more).
class VlyRandomShot : public VlyBaseShot {
public:
    float m_randomCenterAngle = 180.f;
    float m_randomRangeSize = 360.f;
    float m_randomSpeedMin = 1.f;
    float m_randomSpeedMax = 3.f;
    float m_randomDelayMin = 0.01f;
    float m_randomDelayMax = 0.1f;
    bool m_evenlyDistribute = true;

    void Shoot() override;
};
