#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// A decoration of a bullet with arms: the arms' root spins at its own rate while the bullet
// flies.
class VlyTentacleBullet final : public engine::Component {
public:
    engine::Ref<engine::Object> m_armRoot;
    float m_rotationSpeed = 0.f; // degrees per second

    void Turn(float deltaTime) {
        if (engine::Object* root = m_armRoot.get()) {
            engine::Transform& t = root->transform();
            t.setLocalRotationZ(t.localRotationZ() + m_rotationSpeed * deltaTime);
        }
    }
};
