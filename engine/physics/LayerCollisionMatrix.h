#pragma once

#include "engine/core/Layers.h"

#include <array>
#include <cstdint>

namespace engine {

// Mask bit of a layer; layers outside 0..31 match no mask.
inline std::uint32_t layerBit(int layer) {
    return layer >= 0 && layer < Layers::kCount ? std::uint32_t{1} << layer : 0u;
}

// Which layers' colliders touch each other. Every pair does by default.
class LayerCollisionMatrix final {
public:
    LayerCollisionMatrix() { rows_.fill(~std::uint32_t{0}); }

    // False (with an error logged) for layers outside 0..31.
    bool set(int a, int b, bool collide);
    // Layers outside 0..31 collide with everything.
    bool collides(int a, int b) const {
        if (layerBit(a) == 0 || layerBit(b) == 0) return true;
        return (rows_[a] & layerBit(b)) != 0;
    }

private:
    std::array<std::uint32_t, Layers::kCount> rows_;
};

} // namespace engine
