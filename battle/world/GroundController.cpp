/*
 * Fixes the height of the ground's surface once at the start and releases enemy bullets that touch
 * it.
 */
#include "battle/world/GroundController.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyObjectPool.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

// Half the scaled height above the object's position: height 2, scale 1.5 and y -4 give -2.5.
void GroundController::start() {
    f_PositionGround = spriteHeight * 0.5f * transform().lossyScale().y + transform().position().y;
}

void GroundController::onTriggerEnter2D(engine::Collider2D& other) {
    if (!other.object().compareTag("EnemyBullet")) return;
    // The tag alone does not make a bullet.
    if (auto* bullet = other.object().getComponent<VlyBullet>()) VlyObjectPool::instance().ReleaseBullet(bullet, false);
}
