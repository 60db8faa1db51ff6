#pragma once

#include "battle/bullets/VlyTransformExtention.h"
#include "battle/bullets/VlyUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// A decoration of a bullet with arms: the arms' root spins at its own rate while the bullet
// flies.
class VlyTentacleBullet final : public engine::Component {
public:
    engine::Ref<engine::Object> m_armRoot;
    float m_rotationSpeed = 0.f; // degrees per second

    // About z in the game's plane; about y, the other way, in the ground plane.
    void Turn(float deltaTime, VlyUtil::AXIS axisMove = VlyUtil::AXIS::X_AND_Y) {
        engine::Object* root = m_armRoot.get();
        if (!root) return;
        const float step = m_rotationSpeed * deltaTime;
        if (axisMove == VlyUtil::AXIS::X_AND_Z) {
            VlyTransformExtention::AddLocalEulerAnglesY(root->transform(), -step);
        } else {
            VlyTransformExtention::AddLocalEulerAnglesZ(root->transform(), step);
        }
    }
};
