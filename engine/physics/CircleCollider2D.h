#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around the offset. Its world radius takes the larger of the x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {});

    float radius() const { return radius_; }
    void setRadius(float radius);

private:
    ShapeOutline outline(const BodyPlacement& placement) const override;

    float radius_;
};

} // namespace engine
