#pragma once

#include "battle/bullets/VlyBaseShot.h"

// N-way lines of bullets that swing on a sine wave as they fly. A firing keeps coming from
// where the shooter stood when it started, unless isUsePosParent follows the shot.
class VlySinWaveBulletNwayShot : public VlyBaseShot {
public:
    int m_wayNum = 4;
    float m_centerAngle = 180.f;
    float m_waveRangeSize = 40.f;
    float m_waveSpeed = 10.f;
    float m_betweenAngle = 10.f;
    float m_nextLineDelay = 0.1f;
    engine::Vec3 pos{};
    bool isUsePosParent = false;

    void Shoot() override;
};
