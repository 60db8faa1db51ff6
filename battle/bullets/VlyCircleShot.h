#pragma once

#include "battle/bullets/VlyBaseShot.h"

// m_bulletNum bullets at once, evenly round a full circle from m_angle. Fires whenever asked.
class VlyCircleShot : public VlyBaseShot {
public:
    void Shoot() override;
};
