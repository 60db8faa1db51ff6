#pragma once

#include "battle/bullets/VlyBaseShot.h"

// The spiral on m_spiralWayNum evenly spaced arms, one bullet per arm in turn, each round
// turned m_shiftAngle further and m_betweenDelay after the last.
class VlySpiralMultiShot : public VlyBaseShot {
public:
    int m_spiralWayNum = 4;
    float m_startAngle = 180.f;
    float m_shiftAngle = 5.f;
    float m_betweenDelay = 0.2f;

    void Shoot() override;
};
