#pragma once

namespace engine::ui {

// A component that tells layouts how big its element wants to be. A negative value leaves
// the size to the other sources; among those that give one, the highest priority wins and
// ties take the largest value. Axis 0 is horizontal, 1 vertical.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual float minSize(int /*axis*/) const { return -1.f; }
    virtual float preferredSize(int /*axis*/) const { return -1.f; }
    virtual float flexibleSize(int /*axis*/) const { return -1.f; }
    virtual int layoutPriority() const { return 0; }
};

} // namespace engine::ui
