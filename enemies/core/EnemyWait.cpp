/*
 * Counts only the frames in which the enemy is not frozen.
 */
#include "enemies/core/EnemyWait.h"

#include "enemies/core/AbsEnemyController.h"
#include "engine/core/Time.h"

engine::Routine EnemyWait(const AbsEnemyController& enemy, float seconds) {
    float waited = 0.f;
    // A wait of zero or less ends at once, without giving up a frame.
    while (waited < seconds) {
        co_await engine::Wait::nextFrame();
        if (!enemy.Frozen()) waited += engine::Time::deltaTime();
    }
}
