#pragma once

#include "engine/physics/Box2DShape.h"
#include "engine/physics/ColliderGeometry.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

namespace engine {

class Collider2D;
class ContactTracker;
class LayerCollisionMatrix;

// The colliders set as fast movers, kept out of Box2D: each holds its shape, transform and
// box as last synced. A step finds their touches by asking Box2D's tree for the ordinary
// fixtures around each one, so thousands of them moving every step cost Box2D nothing, and
// two of them are never even looked at together.
class FastMovers final {
public:
    struct Entry {
        Collider2D* collider = nullptr;
        std::unique_ptr<Box2DShape> shape;
        b2Transform xf;
        b2AABB box{};
        bool placed = false;
    };

    void add(Collider2D& collider, const BodyPlacement& placement);
    // False when the collider is not in the list.
    bool remove(Collider2D& collider);
    // Brings an entry to a usable placement, rebuilding its shape when the scale changed.
    static void place(Entry& entry, const BodyPlacement& placement);

    // Adds to contacts every touch of a fast mover with an ordinary collider whose layers
    // meet: triggers on either side overlap, solids collide with points and a normal.
    void findTouches(b2World& world, const LayerCollisionMatrix& layers, ContactTracker& contacts) const;

    std::vector<Entry>& entries() { return entries_; }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace engine
