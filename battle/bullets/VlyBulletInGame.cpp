#include "battle/bullets/VlyBulletInGame.h"

#include "battle/bullets/ArenaBorders.h"
#include "battle/bullets/VlyBulletManager.h"
#include "battle/bullets/VlyObjectPool.h"
#include "engine/core/Transform.h"

#include <cstdint>

namespace {

// Bullets fly under the pool's object, a root at the origin: there the world position is
// the local one, without building the parent's matrix for every bullet every step.
bool isOriginRoot(const engine::Transform* parent) {
    return !parent || (!parent->parent() && parent->localPosition() == engine::Vec3{} &&
                       parent->localEulerAngles() == engine::Vec3{} && parent->localScale() == engine::Vec3{1.f, 1.f, 1.f});
}

// What every bullet's exit test reads, worked out once per walk of the live bullets: neither
// the borders nor the pool's object move while the bullets do.
struct ExitTest {
    std::uint64_t walk = 0;
    const engine::Transform* parent = nullptr;
    bool parentIsOriginRoot = true;
    float left = 0.f;
    float right = 0.f;
};

} // namespace

void VlyBulletInGame::UpdateMove() {
    VlyBullet::UpdateMove();
    ReleaseBullet();
}

void VlyBulletInGame::ReleaseBullet() {
    static ExitTest test;
    const engine::Transform& t = transform();
    const engine::Transform* parent = t.parent();
    const std::uint64_t walk = VlyBulletManager::walkStamp();
    if (walk == 0 || walk != test.walk || parent != test.parent) {
        test = {walk, parent, isOriginRoot(parent), ArenaBorders::left(), ArenaBorders::right()};
    }
    const engine::Vec3 p = test.parentIsOriginRoot ? t.localPosition() : t.position();
    if (p.x < test.left || p.x > test.right || p.y > kTop || p.y < kBottom) {
        VlyObjectPool::instance().ReleaseBullet(this, false);
    }
}
