#pragma once

#include "battle/bullets/VlyBaseShot.h"

// Lines of m_wayNum bullets fanned m_betweenAngle apart round m_centerAngle (alternating
// either side of the centre), m_nextLineDelay between lines and m_nextWaveDelay after each
// bullet; m_bulletNum bullets in all, so the last line may be partial.
class VlyNwayShot : public VlyBaseShot {
public:
    int m_wayNum = 5;
    float m_centerAngle = 180.f;
    float m_betweenAngle = 10.f;
    float m_nextLineDelay = 0.1f;
    float m_nextWaveDelay = 0.f;

    void Shoot() override;
};
