#pragma once

#include "battle/bullets/VlyBaseShot.h"

// N-way lines all fired at once, each later line m_diffSpeed slower, so the fan spreads out
// in depth as it flies. A speed that would fall to 0 or below is raised back above 0.
class VlySpreadNwayShot : public VlyBaseShot {
public:
    int m_wayNum = 8;
    float m_centerAngle = 180.f;
    float m_betweenAngle = 10.f;
    float m_diffSpeed = 0.5f;

    void Shoot() override;
};
