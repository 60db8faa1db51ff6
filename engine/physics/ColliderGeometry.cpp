#include "engine/physics/ColliderGeometry.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool near(float x, float y) { return std::fabs(x - y) <= 1e-5f * std::max(1.f, std::max(std::fabs(x), std::fabs(y))); }

// Sizes from a broken calculation count as zero, and so become the smallest shape.
float extent(float v) { return std::isfinite(v) ? std::fabs(v) : 0.f; }

} // namespace

BodyPlacement BodyPlacement::of(const Transform& transform) { return PlacementReader().of(transform); }

const PlacementReader::Chain& PlacementReader::chainOf(const Transform* parent) {
    if (parent == parent_ && parent) return chain_;
    parent_ = parent;
    chain_ = Chain{};
    for (const Transform* t = parent; chain_.plain && t; t = t->parent()) {
        const Vec3 e = t->localEulerAngles();
        const Vec3 s = t->localScale();
        chain_.plain = e.x == 0.f && e.y == 0.f && s.x == s.y && s.x > 0.f;
        chain_.degrees += e.z;
        chain_.scale *= s.x;
    }
    if (chain_.plain && parent) chain_.world = parent->worldMatrix();
    return chain_;
}

BodyPlacement PlacementReader::of(const Transform& transform) {
    BodyPlacement p;
    // The common case: an object turned about z alone, under parents turned about z alone and
    // scaled evenly in x and y. Then the angles add up and the parents' scales multiply, so it
    // needs neither its own rotation matrix nor an atan2 (a bullet turns every step).
    const Vec3 euler = transform.localEulerAngles();
    const Transform* parent = transform.parent();
    if (euler.x == 0.f && euler.y == 0.f) {
        const Chain& chain = chainOf(parent);
        if (chain.plain) {
            const Vec3 scale = transform.localScale();
            p.position = parent ? chain.world.apply(transform.localPosition()).xy() : transform.localPosition().xy();
            p.angle = (chain.degrees + euler.z) * kDeg2Rad;
            p.a = chain.scale * scale.x;
            p.d = chain.scale * scale.y;
            if (p.a < 0.f) {
                // Mirrored in x: the same as turned half a turn and mirrored in y.
                p.a = -p.a;
                p.d = -p.d;
                p.angle += kPi;
            }
            return p;
        }
    }
    Transform::Matrix m = transform.worldMatrix();
    p.position = m.t.xy();
    float m00 = m.m[0][0], m01 = m.m[0][1], m10 = m.m[1][0], m11 = m.m[1][1];
    p.angle = std::atan2(m10, m00);
    p.a = std::hypot(m00, m10);
    // The cosine and sine of that angle, without computing them again.
    float c = p.a > 0.f ? m00 / p.a : 1.f, s = p.a > 0.f ? m10 / p.a : 0.f;
    p.b = c * m01 + s * m11;
    p.d = -s * m01 + c * m11;
    return p;
}

bool BodyPlacement::finite() const {
    return isFinite(position) && std::isfinite(angle) && std::isfinite(a) && std::isfinite(b) && std::isfinite(d);
}

Vec2 BodyPlacement::bodyToWorld(Vec2 body) const {
    float c = std::cos(angle), s = std::sin(angle);
    return {position.x + c * body.x - s * body.y, position.y + s * body.x + c * body.y};
}

bool BodyPlacement::sameFrame(const BodyPlacement& o) const {
    // Nearly always exactly the same: a bullet or an enemy keeps its scale.
    if (a == o.a && b == o.b && d == o.d) return true;
    return near(a, o.a) && near(b, o.b) && near(d, o.d);
}

ShapeOutline ShapeOutline::box(const BodyPlacement& p, Vec2 offset, Vec2 size) {
    ShapeOutline out;
    out.kind = Kind::Quad;
    out.center = p.toBody(offset);
    float hx = extent(size.x) * 0.5f, hy = extent(size.y) * 0.5f;
    // Half-extent vectors of the box in the body frame.
    Vec2 ex{p.a * hx, 0.f};
    Vec2 ey{p.b * hy, p.d * hy};
    if (ex.length() < kMinExtent) ex = {kMinExtent, 0.f};
    if (std::fabs(ey.y) < kMinExtent) ey = {ey.x, p.d < 0.f ? -kMinExtent : kMinExtent};
    Vec2 c = out.center;
    out.corners = {c - ex - ey, c + ex - ey, c + ex + ey, c - ex + ey};
    // A mirrored frame (d < 0) turns the winding around.
    if (ey.y < 0.f) std::swap(out.corners[1], out.corners[3]);
    return out;
}

ShapeOutline ShapeOutline::circle(const BodyPlacement& p, Vec2 offset, float radius) {
    ShapeOutline out;
    out.kind = Kind::Circle;
    out.center = p.toBody(offset);
    out.radius = std::max(extent(radius) * std::max(std::fabs(p.a), std::fabs(p.d)), kMinExtent);
    return out;
}

std::array<Vec2, 4> ShapeOutline::worldCorners(const BodyPlacement& p) const {
    std::array<Vec2, 4> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = p.bodyToWorld(corners[i]);
    return out;
}

Bounds ShapeOutline::worldBounds(const BodyPlacement& p) const {
    if (kind == Kind::Circle) {
        Vec2 c = worldCenter(p);
        return {{c.x - radius, c.y - radius}, {c.x + radius, c.y + radius}};
    }
    auto w = worldCorners(p);
    Bounds b{w[0], w[0]};
    for (const Vec2& v : w) b.encapsulate(v);
    return b;
}

} // namespace engine
