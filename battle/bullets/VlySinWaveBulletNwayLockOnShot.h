#pragma once

#include "battle/bullets/VlySinWaveBulletNwayShot.h"
#include "battle/bullets/VlyLockOnShot.h"

// The sine-wave fan centred on the target; with m_aiming later lines follow the target.
class VlySinWaveBulletNwayLockOnShot : public VlyLockOnShot<VlySinWaveBulletNwayShot, &VlySinWaveBulletNwayShot::m_centerAngle, VlyLockOnRules{.sequencerAxis = true, .follows = true}> {};
