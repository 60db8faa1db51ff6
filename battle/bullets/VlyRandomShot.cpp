#include "battle/bullets/VlyRandomShot.h"

#include "battle/bullets/VlyBullet.h"
#include "battle/bullets/VlyUtil.h"
#include "engine/core/Random.h"

#include <cmath>
#include <vector>

void VlyRandomShot::Shoot() { startRoutine(ShotCoroutine()); }

engine::Routine VlyRandomShot::ShotCoroutine() {
    if (!BeginShot(m_bulletNum > 0 && m_randomSpeedMin > 0.f && m_randomSpeedMax > 0.f,
                   "BulletNum or RandomSpeedMin or RandomSpeedMax")) {
        co_return;
    }
    const int n = m_bulletNum;
    // Quarters need at least one number each; fewer bullets spread over the whole range.
    const int perQuarter = n / 4;
    std::vector<int> numbers(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) numbers[static_cast<std::size_t>(i)] = i;
    while (!numbers.empty()) {
        const int p = engine::Random::range(0, static_cast<int>(numbers.size()));
        VlyBullet* bullet = GetBullet(shotPosition(), shotRotation());
        if (!bullet) break;
        const float speed = engine::Random::range(m_randomSpeedMin, m_randomSpeedMax);
        float low = m_randomCenterAngle - m_randomRangeSize / 2.f;
        float high = m_randomCenterAngle + m_randomRangeSize / 2.f;
        if (m_evenlyDistribute && perQuarter > 0) {
            const float quarter = static_cast<float>(numbers[static_cast<std::size_t>(p)] / perQuarter);
            const float width = std::fabs(high - low) / 4.f;
            const float base = low;
            low = base + width * quarter;
            high = base + width * (quarter + 1.f);
        }
        ShootWithDamage(*bullet, speed, engine::Random::range(low, high));
        AutoReleaseBullet(bullet);
        numbers.erase(numbers.begin() + p);
        if (!numbers.empty() && m_randomDelayMin >= 0.f && m_randomDelayMax > 0.f) {
            FiredShot();
            co_await VlyUtil::WaitForSeconds(engine::Random::range(m_randomDelayMin, m_randomDelayMax));
        }
    }
    FiredShot();
    FinishedShot();
}
