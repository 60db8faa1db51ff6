/*
 * Walks a full circle of evenly spaced directions as one line and leaves out those that fall
 * within the gap.
 */
#include "battle/bullets/VlyHoleCircleShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"

void VlyHoleCircleShot::Shoot() {
    const bool configured = m_bulletNum > 0 && m_bulletSpeed > 0.f;
    // The angles tested below run from 0 up to 360, so the centre must be in that range too.
    if (configured) m_holeCenterAngle = VlyUtil::Get360Angle(m_holeCenterAngle);
    const float shiftAngle = m_bulletNum > 0 ? 360.f / static_cast<float>(m_bulletNum) : 0.f;
    VlyLineFiring firing = VlyLineFiring::lines(m_bulletNum, m_bulletNum, 0.f);
    firing.fromShootPoint = false;
    // Both edges of the gap count as inside it.
    firing.skip = [this, shiftAngle](const VlyLineStep& step) {
        // With 36 bullets, centre 180 and size 20, the gap is 170 to 190 and indexes 17, 18 and 19
        // are skipped.
        const float angle = shiftAngle * static_cast<float>(step.index);
        return m_holeCenterAngle - m_holeSize / 2.f <= angle && angle <= m_holeCenterAngle + m_holeSize / 2.f;
    };
    startRoutine(Fire(configured, "BulletNum or BulletSpeed", std::move(firing),
                      [this, shiftAngle](VlyBullet& bullet, const VlyLineStep& step) {
                          ShootWithDamage(bullet, m_bulletSpeed, shiftAngle * static_cast<float>(step.index));
                      },
                      false));
}
