#pragma once

#include "battle/bullets/VlyBaseShot.h"

// One bullet at a time from m_startAngle, each turned m_shiftAngle further, m_betweenDelay apart.
class VlySpiralShot : public VlyBaseShot {
public:
    float m_startAngle = 180.f;
    float m_shiftAngle = 5.f;
    float m_betweenDelay = 0.2f;

    void Shoot() override;
};
