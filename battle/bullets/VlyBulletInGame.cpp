#include "battle/bullets/VlyBulletInGame.h"

#include "battle/bullets/ArenaBorders.h"
#include "battle/bullets/VlyObjectPool.h"
#include "engine/core/Transform.h"

namespace {

// Bullets fly under the pool's object, a root at the origin: there the world position is
// the local one, without building the parent's matrix for every bullet every step.
engine::Vec3 worldPositionOf(const engine::Transform& t) {
    const engine::Transform* parent = t.parent();
    if (!parent) return t.localPosition();
    if (!parent->parent() && parent->localPosition() == engine::Vec3{} && parent->localEulerAngles() == engine::Vec3{} &&
        parent->localScale() == engine::Vec3{1.f, 1.f, 1.f}) {
        return t.localPosition();
    }
    return t.position();
}

} // namespace

void VlyBulletInGame::UpdateMove() {
    VlyBullet::UpdateMove();
    ReleaseBullet();
}

void VlyBulletInGame::ReleaseBullet() {
    const engine::Vec3 p = worldPositionOf(transform());
    if (p.x < ArenaBorders::left() || p.x > ArenaBorders::right() || p.y > kTop || p.y < kBottom) {
        VlyObjectPool::instance().ReleaseBullet(this, false);
    }
}
