#include "engine/render/Affine2D.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace engine {
namespace {

// +1 or -1 for a rotation of 0 or 180 degrees (a mirror), 0 for anything else.
float flipOf(float degrees) {
    if (degrees == 0.f) return 1.f;
    float r = math::wrapDegrees(degrees);
    if (r < 1e-4f || r > 360.f - 1e-4f) return 1.f;
    if (std::fabs(r - 180.f) < 1e-4f) return -1.f;
    return 0.f;
}

// Quarter turns give exact axes, as Transform's own matrices do. A cosine or sine is within
// -1..1, so the whole numbers it can be near are -1, 0 and 1.
float snap(float v) {
    if (std::fabs(v) < 1e-6f) return 0.f;
    if (std::fabs(std::fabs(v) - 1.f) < 1e-6f) return std::copysign(1.f, v);
    return v;
}

// Inlined: every sprite of every frame comes through here, mostly with neither turn nor flip.
[[gnu::always_inline]] inline bool local(const Transform& t, Affine2D& out) {
    Vec3 e = t.localEulerAngles();
    // About y mirrors x; about x mirrors y (the z rotation is applied first).
    float fx = flipOf(e.y), fy = flipOf(e.x);
    if (fx == 0.f || fy == 0.f) return false;
    Vec3 s = t.localScale();
    float c = 1.f, sn = 0.f;
    if (e.z != 0.f) {
        c = snap(std::cos(e.z * kDeg2Rad));
        sn = snap(std::sin(e.z * kDeg2Rad));
    }
    out.axisX = {fx * c * s.x, fy * sn * s.x};
    out.axisY = {-fx * sn * s.y, fy * c * s.y};
    // axisX points along (fx cos z, fy sin z), reversed by a negative x scale.
    float turn = fy < 0.f ? -e.z : e.z;
    if (fx < 0.f) turn = 180.f - turn;
    if (s.x < 0.f) turn += 180.f;
    out.turn = turn;
    out.turnKnown = s.x != 0.f && std::fabs(s.x) == std::fabs(s.y);
    Vec3 p = t.localPosition();
    out.origin = {p.x, p.y};
    return true;
}

} // namespace

Affine2D Affine2D::of(const Transform& transform) {
    Affine2D world;
    if (!local(transform, world)) {
        Transform::Matrix m = transform.worldMatrix();
        return {{m.m[0][0], m.m[1][0]}, {m.m[0][1], m.m[1][1]}, {m.t.x, m.t.y}, 0.f, false};
    }
    for (const Transform* p = transform.parent(); p; p = p->parent()) {
        Affine2D parent;
        if (!local(*p, parent)) {
            Transform::Matrix m = p->worldMatrix();
            return Affine2D{{m.m[0][0], m.m[1][0]}, {m.m[0][1], m.m[1][1]}, {m.t.x, m.t.y}, 0.f, false} * world;
        }
        world = parent * world;
    }
    return world;
}

} // namespace engine
