#pragma once

#include "battle/bullets/VlyBullet.h"

// A bullet that only carries a power for whatever it hits to read.
class VlySimpleBullet final : public VlyBullet {
public:
    int m_power = 1;
};
