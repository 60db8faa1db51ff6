#include "battle/bullets/VlyOverTakeNwayShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"

void VlyOverTakeNwayShot::Shoot() {
    VlyLineFiring firing = VlyLineFiring::lines(m_bulletNum, m_wayNum, m_nextLineDelay);
    firing.fromShootPoint = false;
    startRoutine(Fire(m_bulletNum > 0 && m_bulletSpeed > 0.f && m_wayNum > 0, "BulletNum or BulletSpeed or WayNum",
                      std::move(firing), [this](VlyBullet& bullet, const VlyLineStep& step) {
                          const float k = static_cast<float>(step.line);
                          const float angle =
                              VlyUtil::GetNwayAngle(step.way, m_wayNum, m_centerAngle, m_betweenAngle) + k * m_shiftAngle;
                          ShootWithDamage(bullet, m_bulletSpeed + k * m_diffSpeed, angle);
                      }));
}
