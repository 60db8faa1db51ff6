#include "battle/bullets/VlyBulletInGame.h"

#include "battle/bullets/ArenaBorders.h"
#include "battle/bullets/VlyObjectPool.h"

void VlyBulletInGame::UpdateMove() {
    VlyBullet::UpdateMove();
    ReleaseBullet();
}

void VlyBulletInGame::ReleaseBullet() {
    const engine::Vec3 p = transform().position();
    if (p.x < ArenaBorders::left() || p.x > ArenaBorders::right() || p.y > kTop || p.y < kBottom) {
        VlyObjectPool::instance().ReleaseBullet(this, false);
    }
}
