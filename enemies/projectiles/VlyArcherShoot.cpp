/*
 * Fires a volley of arrows, each on a curve of its own. Init binds the shooter and the hero, and
 * Shoot starts the routine. For each arrow the routine lets CalculateTranjectory write posMid and
 * posEnd, hands them over and then launches, so both fields hold only the latest curve.
 */
#include "enemies/projectiles/VlyArcherShoot.h"

#include "enemies/core/AbsEnemyController.h"
#include "enemies/projectiles/Arrrow.h"
#include "enemies/projectiles/EnemyShot.h"
#include "engine/core/Object.h"

void VlyArcherShoot::Init(engine::Component* owner, int shotIndex) {
    VlyBaseShot::Init(owner, shotIndex);
    enemyController = InitEnemyShot(*this, owner);
    mTranHero = EnemyShotHero(enemyController);
    posMid = {1.f, 1.f, 1.f};
    posEnd = {};
}

void VlyArcherShoot::Shoot() { startRoutine(ShotCoroutine()); }

engine::Routine VlyArcherShoot::ShotCoroutine() {
    return Fire(m_bulletNum >= 1 && m_bulletSpeed > 0.f, nullptr, VlyLineFiring::lines(m_bulletNum, 1, m_betweenDelay),
                [this](VlyBullet& bullet, const VlyLineStep&) {
                    if (auto* arrow = dynamic_cast<Arrrow*>(&bullet)) {
                        CalculateTranjectory();
                        arrow->SetTrajectory(m_bulletSpeed, shootPointPosition(), posMid, posEnd);
                    }
                    ShootWithDamage(bullet, m_bulletSpeed, m_angle);
                });
}

void VlyArcherShoot::CalculateTranjectory() {
    const engine::Vec3 s = shootPointPosition();
    const AbsEnemyController* archer = enemyController;
    const engine::Object* hero = mTranHero.get();
    // At a distance of exactly 5 or less, or when the two directions differ, the fixed landing
    // point below is used.
    if (archer && hero && archer->GetDirectionEnemy() == archer->GetDirectionCurrent() &&
        archer->GetDistanceToHeroX() > DISTANCE_MIN_TO_SHOOT_DEFAULT) {
        const engine::Vec3 h = hero->transform().position();
        posMid.x = s.x + (h.x - s.x) * 0.5f;
        // The control point pulls the curve without lying on it: with m_HighArrow 1 the arrow
        // peaks 0.5 above the shoot point, halfway through.
        posMid.y = s.y + m_HighArrow;
        posEnd.x = h.x;
        posEnd.y = s.y;
        return;
    }
    const float side = archer ? static_cast<float>(archer->GetDirectionCurrent()) : 1.f;
    // Facing left from x = 2, side is -1: the control point is at -1 and the end at -4.
    posMid.x = s.x + DISTANCE_SHOOT_TO_TARGET * 0.5f * side;
    posMid.y = s.y + m_HighArrow;
    posEnd.x = s.x + DISTANCE_SHOOT_TO_TARGET * side;
    posEnd.y = s.y;
}
