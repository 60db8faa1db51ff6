#include "engine/physics/FastMovers.h"

#include "engine/core/Object.h"
#include "engine/physics/Box2DShape.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerCollisionMatrix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

// Box2D's manifold for two shapes, in the order its own contacts would take them (a polygon
// before a circle); the normal comes back pointing from a to b.
bool collide(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb, ContactPoints& out) {
    const bool aCircle = a.GetType() == b2Shape::e_circle;
    const bool bCircle = b.GetType() == b2Shape::e_circle;
    const bool flip = aCircle && !bCircle;
    const b2Shape& first = flip ? b : a;
    const b2Shape& second = flip ? a : b;
    const b2Transform& xFirst = flip ? xb : xa;
    const b2Transform& xSecond = flip ? xa : xb;
    b2Manifold m;
    if (aCircle && bCircle) {
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(&first), xFirst,
                         static_cast<const b2CircleShape*>(&second), xSecond);
    } else if (second.GetType() == b2Shape::e_circle) {
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&first), xFirst,
                                  static_cast<const b2CircleShape*>(&second), xSecond);
    } else {
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(&first), xFirst,
                          static_cast<const b2PolygonShape*>(&second), xSecond);
    }
    if (m.pointCount == 0) return false;
    b2WorldManifold world;
    world.Initialize(&m, xFirst, first.m_radius, xSecond, second.m_radius);
    out.count = m.pointCount;
    for (int i = 0; i < out.count; ++i) out.points[static_cast<std::size_t>(i)] = fromB2(world.points[i]);
    out.normal = flip ? -fromB2(world.normal) : fromB2(world.normal);
    return true;
}

// The cell at `cells` cells from the grid's origin, clamped to 0..count-1 (truncation is the
// floor there). Sides so wide that the sum overflows land in the first cell rather than on an
// undefined conversion.
int cellIndex(float cells, int count) {
    if (!(cells > 0.f)) return 0;
    return cells >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(cells);
}

} // namespace

void FastMovers::add(Collider2D& c, const BodyPlacement& placement) {
    c.registryIndex_ = entries_.size();
    Entry& e = entries_.emplace_back();
    e.collider = &c;
    place(e, placement);
}

bool FastMovers::remove(Collider2D& c) {
    std::size_t index = c.registryIndex_;
    if (index >= entries_.size() || entries_[index].collider != &c) return false;
    entries_[index] = std::move(entries_.back());
    entries_[index].collider->registryIndex_ = index;
    entries_.pop_back();
    return true;
}

void FastMovers::shapeChanged(const Collider2D& c) {
    if (c.registryIndex_ < entries_.size() && entries_[c.registryIndex_].collider == &c) entries_[c.registryIndex_].shapeDirty = true;
}

void FastMovers::place(Entry& e, const BodyPlacement& p) {
    if (!e.shape || e.shapeDirty || !p.sameFrame(e.shapeFrame)) {
        e.shape = std::make_unique<Box2DShape>(e.collider->outline(p));
        e.shapeFrame = p;
        e.shapeDirty = false;
        const b2Shape& shape = e.shape->get();
        const bool circle = shape.GetType() == b2Shape::e_circle;
        e.circleCenter = circle ? static_cast<const b2CircleShape&>(shape).m_p : b2Vec2(0.f, 0.f);
        e.circleRadius = circle ? shape.m_radius : -1.f;
    }
    // Most bullets fly without turning: their rotation stays as it was.
    if (!e.placed || p.angle != e.placement.angle) e.xf.q.Set(p.angle);
    e.xf.p = toB2(p.position);
    e.placed = true;
    e.placement = p;
    if (e.circleRadius < 0.f) {
        e.shape->get().ComputeAABB(&e.box, e.xf, 0);
        return;
    }
    // As b2CircleShape::ComputeAABB has it.
    const b2Vec2 center = e.xf.p + b2Mul(e.xf.q, e.circleCenter);
    e.box.lowerBound.Set(center.x - e.circleRadius, center.y - e.circleRadius);
    e.box.upperBound.Set(center.x + e.circleRadius, center.y + e.circleRadius);
}

void FastMovers::findTouches(b2World& world, const LayerCollisionMatrix& layers, ContactTracker& contacts) {
    if (entries_.empty()) return;
    sortFixtures(world);
    for (std::size_t mover = 0; mover < entries_.size(); ++mover) {
        const Entry& e = entries_[mover];
        Collider2D& self = *e.collider;
        // Most movers overlap nothing: what they are is read at their first candidate.
        const Object* owner = nullptr;
        int layer = 0;
        const auto test = [&](const Fixed& f) {
            if (!b2TestOverlap(e.box, f.box)) return;
            if (!owner) {
                owner = &self.object();
                layer = owner->layer();
            }
            // An object's own colliders never report each other.
            if (f.owner == owner || !layers.collides(layer, f.layer)) return;
            const b2Shape& shape = e.shape->get();
            const b2Transform& otherXf = f.fixture->GetBody()->GetTransform();
            if (self.isTrigger() || f.fixture->IsSensor()) {
                if (b2TestOverlap(&shape, 0, f.fixture->GetShape(), 0, e.xf, otherXf)) contacts.addTouch(self, *f.collider, true, {});
                return;
            }
            ContactPoints points;
            if (collide(shape, e.xf, *f.fixture->GetShape(), otherXf, points)) contacts.addTouch(self, *f.collider, false, points);
        };
        for (const Fixed& f : wide_) test(f);
        if (fixed_.empty() || !b2TestOverlap(e.box, grid_.bounds)) continue;
        int x0, y0, x1, y1;
        cellsOf(e.box, x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const std::size_t cell = static_cast<std::size_t>(y) * static_cast<std::size_t>(grid_.columns) + static_cast<std::size_t>(x);
                for (std::uint32_t m = grid_.start[cell]; m < grid_.start[cell + 1]; ++m) {
                    Fixed& f = fixed_[grid_.members[m]];
                    // A fixture in several of the mover's cells is tested once.
                    if (f.seenBy == mover) continue;
                    f.seenBy = mover;
                    test(f);
                }
            }
        }
    }
}

void FastMovers::sortFixtures(b2World& world) {
    // Cells of a unit, about an enemy's size. Fixtures much wider or taller than that (the
    // ground, the waves' bands) stay out of the grid, so it spans only where the crowd is.
    constexpr float kCell = 1.f;
    constexpr float kWide = 8.f;
    constexpr float kMaxSide = 1024.f;
    fixed_.clear();
    wide_.clear();
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            Collider2D* collider = colliderOf(*fixture);
            b2AABB box;
            fixture->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
            // Box2D's tree pads its boxes as much: shapes it counts as touching always fall inside.
            const b2Vec2 pad(b2_aabbExtension, b2_aabbExtension);
            box.lowerBound -= pad;
            box.upperBound += pad;
            const b2Vec2 size = box.upperBound - box.lowerBound;
            std::vector<Fixed>& list = size.x > kWide || size.y > kWide ? wide_ : fixed_;
            list.push_back({box, fixture, collider, &collider->object(), collider->object().layer(), SIZE_MAX});
            if (&list != &fixed_) continue;
            if (fixed_.size() == 1) {
                grid_.bounds = box;
            } else {
                grid_.bounds.Combine(box);
            }
        }
    }
    if (fixed_.empty()) return;
    const b2Vec2 size = grid_.bounds.upperBound - grid_.bounds.lowerBound;
    // A crowd spread wider than the grid allows gets bigger cells.
    const float cellSize = std::max({kCell, size.x / kMaxSide, size.y / kMaxSide});
    grid_.inverseCell = 1.f / cellSize;
    const int side = static_cast<int>(kMaxSide);
    grid_.columns = cellIndex(size.x * grid_.inverseCell, side) + 1;
    grid_.rows = cellIndex(size.y * grid_.inverseCell, side) + 1;
    grid_.start.assign(static_cast<std::size_t>(grid_.columns) * static_cast<std::size_t>(grid_.rows) + 1, 0);
    const auto forCells = [this](const b2AABB& box, auto&& visit) {
        int x0, y0, x1, y1;
        cellsOf(box, x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) visit(static_cast<std::size_t>(y) * static_cast<std::size_t>(grid_.columns) + static_cast<std::size_t>(x));
        }
    };
    for (const Fixed& f : fixed_) forCells(f.box, [this](std::size_t cell) { ++grid_.start[cell + 1]; });
    for (std::size_t i = 1; i < grid_.start.size(); ++i) grid_.start[i] += grid_.start[i - 1];
    grid_.members.resize(grid_.start.back());
    grid_.next.assign(grid_.start.begin(), grid_.start.end() - 1);
    for (std::uint32_t i = 0; i < fixed_.size(); ++i) {
        forCells(fixed_[i].box, [this, i](std::size_t cell) { grid_.members[grid_.next[cell]++] = i; });
    }
}

void FastMovers::cellsOf(const b2AABB& box, int& x0, int& y0, int& x1, int& y1) const {
    x0 = cellIndex((box.lowerBound.x - grid_.bounds.lowerBound.x) * grid_.inverseCell, grid_.columns);
    x1 = cellIndex((box.upperBound.x - grid_.bounds.lowerBound.x) * grid_.inverseCell, grid_.columns);
    y0 = cellIndex((box.lowerBound.y - grid_.bounds.lowerBound.y) * grid_.inverseCell, grid_.rows);
    y1 = cellIndex((box.upperBound.y - grid_.bounds.lowerBound.y) * grid_.inverseCell, grid_.rows);
}

} // namespace engine
