/*
 * Fires all lines without delay and gives each its own speed, which the lambda carries from one
 * bullet to the next.
 */
#include "battle/bullets/VlySpreadNwayShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"

#include <cmath>

void VlySpreadNwayShot::Shoot() {
    startRoutine(Fire(m_bulletNum > 0 && m_bulletSpeed > 0.f && m_wayNum > 0, "BulletNum or BulletSpeed or WayNum",
                      VlyLineFiring::lines(m_bulletNum, m_wayNum, 0.f),
                      [this, speed = m_bulletSpeed, line = 0](VlyBullet& bullet, const VlyLineStep& step) mutable {
                          // Steps once per new line, so the bullets of a line share a speed. From
                          // 1 with a difference of 0.5 the lines get 1, 0.5 and 0.5 again, as 0 is
                          // raised by one step. With a difference of 0 the inner loop relies on a
                          // starting speed above 0 to end.
                          for (; line < step.line; ++line) {
                              speed -= m_diffSpeed;
                              while (speed <= 0.f) speed += std::fabs(m_diffSpeed);
                          }
                          ShootWithDamage(bullet, speed,
                                          VlyUtil::GetNwayAngle(step.way, m_wayNum, m_centerAngle, m_betweenAngle));
                      }));
}
