#pragma once

#include "battle/bullets/VlyBaseShot.h"

// A fan of m_wayNum on each of m_spiralWayNum evenly spaced arms in turn, every fan turned
// m_shiftAngle further than the one before; m_nextLineDelay after each full round of arms.
class VlySpiralMultiNwayShot : public VlyBaseShot {
public:
    int m_spiralWayNum = 4;
    int m_wayNum = 5;
    float m_startAngle = 180.f;
    float m_shiftAngle = 5.f;
    float m_betweenAngle = 5.f;
    float m_nextLineDelay = 0.1f;

    void Shoot() override;
};
