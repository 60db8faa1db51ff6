#pragma once

#include "battle/bullets/VlyBaseShot.h"

// N-way lines where each later line flies m_diffSpeed faster and turns m_shiftAngle further,
// so later lines overtake earlier ones.
class VlyOverTakeNwayShot : public VlyBaseShot {
public:
    int m_wayNum = 8;
    float m_centerAngle = 180.f;
    float m_betweenAngle = 10.f;
    float m_diffSpeed = 0.5f;
    float m_shiftAngle = 0.f;
    float m_nextLineDelay = 0.1f;

    void Shoot() override;
};
