#pragma once

#include "battle/bullets/VlyBaseShot.h"

// A straight stream: m_bulletNum bullets along m_angle (read for every bullet), m_betweenDelay
// apart. The game's straight shooters override ShotCoroutine.
class VlyLinearShot : public VlyBaseShot {
public:
    float m_betweenDelay = 0.1f;

    void Shoot() override;
    virtual engine::Routine ShotCoroutine();
};
