/*
 * Stores each layer pair's setting in both layers' rows, so collides() answers the same in either
 * order.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include "engine/core/Log.h"

namespace engine {

bool LayerCollisionMatrix::set(int a, int b, bool collide) {
    if (layerBit(a) == 0 || layerBit(b) == 0) {
        Log::error("layer collision: layers must be 0..", Layers::kCount - 1, ", got ", a, " and ", b);
        return false;
    }
    if (collide) {
        rows_[a] |= layerBit(b);
        rows_[b] |= layerBit(a);
    } else {
        // set(1, 3, false) clears bit value 8 in row 1 and 2 in row 3.
        rows_[a] &= ~layerBit(b);
        rows_[b] &= ~layerBit(a);
    }
    return true;
}

} // namespace engine
