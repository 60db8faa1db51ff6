#pragma once

#include "engine/physics/Box2DShape.h"
#include "engine/physics/ColliderGeometry.h"

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Collider2D;
class ContactTracker;
class LayerCollisionMatrix;
class Object;

// The colliders set as fast movers, kept out of Box2D: each holds its shape, transform and
// box as last synced. A step finds their touches among the ordinary fixtures, so thousands of
// them moving every step cost Box2D nothing, and two of them are never even looked at
// together. The ordinary fixtures are few beside them: each step sorts those into a coarse
// grid once, and each mover looks only in the cells its box covers (and at the few fixtures
// too big for the grid), which is cheaper than a walk down Box2D's tree per mover.
class FastMovers final {
public:
    struct Entry {
        Collider2D* collider = nullptr;
        std::unique_ptr<Box2DShape> shape;
        b2Transform xf;
        b2AABB box{};
        // A circle's centre and radius, kept beside the entry so that moving it each step reads
        // no more than the entry; a negative radius for polygons.
        b2Vec2 circleCenter{0.f, 0.f};
        float circleRadius = -1.f;
        // A mover's placement as last synced and the frame its shape was built for live here,
        // not in its collider, so that a step reads and writes little beyond the entry.
        BodyPlacement placement{};
        BodyPlacement shapeFrame{};
        bool shapeDirty = true;
        bool warnedNotFinite = false;
        bool placed = false;
    };

    void add(Collider2D& collider, const BodyPlacement& placement);
    // False when the collider is not in the list.
    bool remove(Collider2D& collider);
    // The collider's shape changed: its entry rebuilds it at the next placing.
    void shapeChanged(const Collider2D& collider);
    // Brings an entry to a usable placement, rebuilding its shape when the scale changed.
    static void place(Entry& entry, const BodyPlacement& placement);

    // Adds to contacts every touch of a fast mover with an ordinary collider whose layers
    // meet: triggers on either side overlap, solids collide with points and a normal.
    void findTouches(b2World& world, const LayerCollisionMatrix& layers, ContactTracker& contacts);

    std::vector<Entry>& entries() { return entries_; }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    // An ordinary fixture as the step found it.
    struct Fixed {
        b2AABB box;
        b2Fixture* fixture;
        Collider2D* collider;
        const Object* owner;
        int layer;
        // The last mover that looked at it, so a fixture in several cells is tested once.
        std::size_t seenBy;
    };
    struct Grid {
        b2AABB bounds{};
        float inverseCell = 1.f;
        int columns = 0;
        int rows = 0;
        // The fixtures of cell i are members[start[i]] .. members[start[i + 1] - 1].
        std::vector<std::uint32_t> start;
        std::vector<std::uint32_t> members;
        // Where the next member of each cell goes while they are filled in.
        std::vector<std::uint32_t> next;
    };

    // Fills fixed_, wide_ and grid_ from the world's fixtures.
    void sortFixtures(b2World& world);
    // The cell range a box covers, clamped to the grid.
    void cellsOf(const b2AABB& box, int& x0, int& y0, int& x1, int& y1) const;

    std::vector<Entry> entries_;
    // The fixtures in the grid, and those too wide or tall for it.
    std::vector<Fixed> fixed_;
    std::vector<Fixed> wide_;
    Grid grid_;
};

} // namespace engine
