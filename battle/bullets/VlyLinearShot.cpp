#include "battle/bullets/VlyLinearShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"

void VlyLinearShot::Shoot() { startRoutine(ShotCoroutine()); }

engine::Routine VlyLinearShot::ShotCoroutine() {
    if (!BeginShot(m_bulletNum > 0 && m_bulletSpeed > 0.f, "BulletNum or BulletSpeed")) co_return;
    for (int i = 0; i < m_bulletNum; ++i) {
        if (i > 0 && m_betweenDelay > 0.f) {
            FiredShot();
            co_await VlyUtil::WaitForSeconds(m_betweenDelay);
        }
        VlyBullet* bullet = GetBullet(shootPointPosition(), shotRotation());
        if (!bullet) break;
        ShootWithDamage(*bullet, m_bulletSpeed, m_angle);
        AutoReleaseBullet(bullet);
    }
    FiredShot();
    FinishedShot();
}
