#pragma once

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Collider2D;

// Queries and settings of the current runtime's PhysicsWorld.
//
// Queries see the colliders' bodies as last synced to their transforms. The world syncs at
// every physics step, and the first query in each part of the frame syncs first (each
// physics step, the updates with their routines, the late updates, what follows them); so a
// query sees everything moved before the first query of its part. Code that moves something
// and queries again in the same part calls syncTransforms() in between. Triggers are hit
// unless queriesHitTriggers is off; a shape containing the ray's origin or the point is hit
// at distance 0 unless queriesStartInColliders is off. Fast movers (Collider2D::setFastMover)
// are found like any collider. Results with several colliders come nearest first (rays) or
// oldest first (overlaps).
class Physics2D final {
public:
    static constexpr std::uint32_t kAllLayers = ~std::uint32_t{0};
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // A ray reaches a shape lying exactly at its full length: a body resting on the ground
    // finds it with a ray of half its height.
    static RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                std::uint32_t layerMask = kAllLayers);
    static std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                                std::uint32_t layerMask = kAllLayers);
    static Collider2D* overlapPoint(Vec2 point, std::uint32_t layerMask = kAllLayers);
    static std::vector<Collider2D*> overlapPointAll(Vec2 point, std::uint32_t layerMask = kAllLayers);
    static Collider2D* overlapCircle(Vec2 center, float radius, std::uint32_t layerMask = kAllLayers);
    static std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask = kAllLayers);
    // angle in degrees about z.
    static Collider2D* overlapBox(Vec2 center, Vec2 size, float angle, std::uint32_t layerMask = kAllLayers);
    static std::vector<Collider2D*> overlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                  std::uint32_t layerMask = kAllLayers);

    static void syncTransforms();

    // Layer collision matrix: every pair of layers collides until told otherwise.
    static void setLayerCollision(int layerA, int layerB, bool collide);
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);

    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);
    static bool queriesStartInColliders();
    static void setQueriesStartInColliders(bool hit);
};

} // namespace engine
