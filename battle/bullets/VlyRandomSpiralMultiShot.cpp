#include "battle/bullets/VlyRandomSpiralMultiShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"
#include "engine/core/Random.h"

void VlyRandomSpiralMultiShot::Shoot() { startRoutine(ShotCoroutine()); }

engine::Routine VlyRandomSpiralMultiShot::ShotCoroutine() {
    if (!BeginShot(m_bulletNum > 0 && m_randomSpeedMin > 0.f && m_randomSpeedMax > 0.f && m_spiralWayNum > 0,
                   "BulletNum or RandomSpeedMin or RandomSpeedMax or SpiralWayNum")) {
        co_return;
    }
    const float armAngle = 360.f / static_cast<float>(m_spiralWayNum);
    int arm = 0;
    for (int i = 0; i < m_bulletNum; ++i) {
        if (arm >= m_spiralWayNum) {
            arm = 0;
            if (m_randomDelayMin >= 0.f && m_randomDelayMax > 0.f) {
                FiredShot();
                co_await VlyUtil::WaitForSeconds(engine::Random::range(m_randomDelayMin, m_randomDelayMax));
            }
        }
        VlyBullet* bullet = GetBullet(shotPosition(), shotRotation());
        if (!bullet) break;
        const float speed = engine::Random::range(m_randomSpeedMin, m_randomSpeedMax);
        const float center = m_startAngle + armAngle * static_cast<float>(arm) +
                             m_shiftAngle * static_cast<float>(i / m_spiralWayNum);
        const float angle = engine::Random::range(center - m_randomRangeSize / 2.f, center + m_randomRangeSize / 2.f);
        ShootWithDamage(*bullet, speed, angle);
        AutoReleaseBullet(bullet);
        ++arm;
    }
    FiredShot();
    FinishedShot();
}
