/*
 * Fires a spray in which the lambda given to Fire picks the speed and direction of one bullet at a
 * time. The list of unused numbers is moved into the lambda, so each firing has its own. The
 * angle, range and speed fields are read through this for each bullet, so a change made while
 * firing reaches the bullets still to come.
 */
#include "battle/bullets/VlyRandomShot.h"

#include "battle/bullets/VlyBullet.h"
#include "engine/core/Random.h"

#include <cmath>
#include <vector>

void VlyRandomShot::Shoot() {
    // A negative count becomes 0 here, because the cast to size_t would turn it into a huge
    // length.
    const int n = m_bulletNum > 0 ? m_bulletNum : 0;
    std::vector<int> numbers(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) numbers[static_cast<std::size_t>(i)] = i;
    VlyLineFiring firing = VlyLineFiring::randomLines(n, 1, m_randomDelayMin, m_randomDelayMax);
    firing.fromShootPoint = false;
    // Each bullet draws one of the numbers left; with the even spread its number picks its
    // quarter of the range. Quarters need at least one number each: fewer bullets spread over
    // the whole range.
    startRoutine(Fire(m_bulletNum > 0 && m_randomSpeedMin > 0.f && m_randomSpeedMax > 0.f,
                      "BulletNum or RandomSpeedMin or RandomSpeedMax", std::move(firing),
                      [this, numbers = std::move(numbers), perQuarter = n / 4](VlyBullet& bullet, const VlyLineStep&) mutable {
                          const int p = engine::Random::range(0, static_cast<int>(numbers.size()));
                          const float speed = engine::Random::range(m_randomSpeedMin, m_randomSpeedMax);
                          float low = m_randomCenterAngle - m_randomRangeSize / 2.f;
                          float high = m_randomCenterAngle + m_randomRangeSize / 2.f;
                          if (m_evenlyDistribute && perQuarter > 0) {
                              // With 8 bullets perQuarter is 2, so number 5 falls in quarter 2; a
                              // centre of 180 and a range of 360 then give 180..270.
                              const float quarter = static_cast<float>(numbers[static_cast<std::size_t>(p)] / perQuarter);
                              const float width = std::fabs(high - low) / 4.f;
                              const float base = low;
                              low = base + width * quarter;
                              high = base + width * (quarter + 1.f);
                          }
                          ShootWithDamage(bullet, speed, engine::Random::range(low, high));
                          // Dropping the drawn number keeps it from being picked again.
                          numbers.erase(numbers.begin() + p);
                      }));
}
