/*
 * Adds up frame time only on frames where the boss is not frozen; zero or negative seconds finish
 * without giving up a frame.
 */
#include "enemies/bosses/core/BossWait.h"

#include "enemies/bosses/core/AbsBossController.h"
#include "engine/core/Time.h"

engine::Routine BossWait(const AbsBossController& boss, float seconds) {
    float waited = 0.f;
    while (waited < seconds) {
        co_await engine::Wait::nextFrame();
        if (!boss.Frozen()) waited += engine::Time::deltaTime();
    }
}
