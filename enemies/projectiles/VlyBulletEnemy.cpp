#include "enemies/projectiles/VlyBulletEnemy.h"

#include "battle/bullets/VlyObjectPool.h"
#include "enemies/presentation/EnemyBoxAttack.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

void VlyBulletEnemy::onTriggerEnter2D(engine::Collider2D& other) {
    // Already back in the pool from an earlier contact of the same step.
    if (!shooting() || !other.object().compareTag("Player")) return;
    EnemyBoxAttack::HitPlayer(other, static_cast<int>(damage), &object());
    VlyObjectPool::instance().ReleaseBullet(this, false);
}
