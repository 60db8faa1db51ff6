#pragma once

#include "battle/bullets/VlyBaseShot.h"

// N-way lines whose centre swings m_waveRangeSize wide round m_waveCenterAngle with the
// bullet clock, so successive lines sweep back and forth.
class VlyWavingNwayShot : public VlyBaseShot {
public:
    int m_wayNum = 5;
    float m_waveCenterAngle = 180.f;
    float m_waveRangeSize = 40.f;
    float m_waveSpeed = 5.f;
    float m_betweenAngle = 5.f;
    float m_nextLineDelay = 0.1f;
    float tmp_angle = 0.f;
    // Adds the shot's own rotation to the centre.
    bool isRotatitonFollowObj = false;

    void Shoot() override;
};
