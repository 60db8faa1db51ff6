#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A box of a size around the offset, in the object's local units.
class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = {1.f, 1.f}, Vec2 offset = {});

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

private:
    ShapeOutline outline(const BodyPlacement& placement) const override;

    Vec2 size_;
};

} // namespace engine
