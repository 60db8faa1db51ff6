#pragma once

#include "battle/bullets/VlyBaseShot.h"

// N-way lines whose centre turns m_shiftAngle further with every line, from m_startAngle.
class VlySpiralNwayShot : public VlyBaseShot {
public:
    int m_wayNum = 5;
    float m_startAngle = 180.f;
    float m_shiftAngle = 5.f;
    float m_betweenAngle = 5.f;
    float m_nextLineDelay = 0.1f;

    void Shoot() override;
};
