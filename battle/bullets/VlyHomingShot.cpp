#include "battle/bullets/VlyHomingShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"

void VlyHomingShot::Shoot() { startRoutine(ShotCoroutine()); }

engine::Routine VlyHomingShot::ShotCoroutine() {
    if (!BeginShot(m_bulletNum > 0 && m_bulletSpeed > 0.f, "BulletNum or BulletSpeed")) co_return;
    for (int i = 0; i < m_bulletNum; ++i) {
        if (i > 0 && m_betweenDelay > 0.f) {
            FiredShot();
            co_await VlyUtil::WaitForSeconds(m_betweenDelay);
        }
        engine::Object* target = FindTarget();
        VlyBullet* bullet = GetBullet(shotPosition(), shotRotation());
        if (!bullet) break;
        const float angle = target ? VlyUtil::GetAngleFromTwoPosition(&transform(), &target->transform()) : 0.f;
        ShootWithDamage(*bullet, m_bulletSpeed, angle, target != nullptr, target, m_homingAngleSpeed);
        AutoReleaseBullet(bullet);
    }
    FiredShot();
    FinishedShot();
}
