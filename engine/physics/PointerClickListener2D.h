#pragma once

namespace engine {

// Mix-in for components that react to a pointer on the colliders of their object.
// onMouseUpAsButton comes when a pointer is pressed and released over the same collider.
class PointerClickListener2D {
public:
    virtual ~PointerClickListener2D() = default;

    virtual void onMouseDown() {}
    virtual void onMouseUpAsButton() {}

protected:
    PointerClickListener2D() = default;
    PointerClickListener2D(const PointerClickListener2D&) = default;
    PointerClickListener2D& operator=(const PointerClickListener2D&) = default;
};

} // namespace engine
