#include "battle/bullets/VlySpreadNwayShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"

#include <cmath>

void VlySpreadNwayShot::Shoot() {
    if (!BeginShot(m_bulletNum > 0 && m_bulletSpeed > 0.f && m_wayNum > 0,
                   "BulletNum or BulletSpeed or WayNum")) {
        return;
    }
    int wayIndex = 0;
    float speed = m_bulletSpeed;
    for (int i = 0; i < m_bulletNum; ++i) {
        if (wayIndex >= m_wayNum) {
            wayIndex = 0;
            speed -= m_diffSpeed;
            while (speed <= 0.f) speed += std::fabs(m_diffSpeed);
        }
        VlyBullet* bullet = GetBullet(shootPointPosition(), shotRotation());
        if (!bullet) break;
        ShootWithDamage(*bullet, speed, VlyUtil::GetNwayAngle(wayIndex, m_wayNum, m_centerAngle, m_betweenAngle));
        AutoReleaseBullet(bullet);
        ++wayIndex;
    }
    FiredShot();
    FinishedShot();
}
