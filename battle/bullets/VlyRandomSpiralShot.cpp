#include "battle/bullets/VlyRandomSpiralShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"
#include "engine/core/Random.h"

void VlyRandomSpiralShot::Shoot() { startRoutine(ShotCoroutine()); }

engine::Routine VlyRandomSpiralShot::ShotCoroutine() {
    if (!BeginShot(m_bulletNum > 0 && m_randomSpeedMin > 0.f && m_randomSpeedMax > 0.f,
                   "BulletNum or RandomSpeedMin or RandomSpeedMax")) {
        co_return;
    }
    for (int i = 0; i < m_bulletNum; ++i) {
        if (i > 0 && m_randomDelayMin >= 0.f && m_randomDelayMax > 0.f) {
            FiredShot();
            co_await VlyUtil::WaitForSeconds(engine::Random::range(m_randomDelayMin, m_randomDelayMax));
        }
        VlyBullet* bullet = GetBullet(shotPosition(), shotRotation());
        if (!bullet) break;
        const float speed = engine::Random::range(m_randomSpeedMin, m_randomSpeedMax);
        const float center = m_startAngle + m_shiftAngle * static_cast<float>(i);
        const float angle = engine::Random::range(center - m_randomRangeSize / 2.f, center + m_randomRangeSize / 2.f);
        ShootWithDamage(*bullet, speed, angle);
        AutoReleaseBullet(bullet);
    }
    FiredShot();
    FinishedShot();
}
