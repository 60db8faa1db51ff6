/*
 * Advances the bullet clock and then moves the bullets, once per physics step.
 */
#include "battle/bullets/VlyTimer.h"

#include "battle/bullets/VlyBulletManager.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

void VlyTimer::UpdateTimes() {
    m_deltaTime = engine::Time::deltaTime();
    // A step of 0.02 s at a target rate of 300 counts as 6 frame units.
    m_deltaFrameCount = m_deltaTime * static_cast<float>(engine::Application::targetFrameRate());
    m_frameCount += m_deltaFrameCount;
}

void VlyTimer::fixedUpdate() {
    UpdateTimes();
    // Kept out of UpdateTimes, which also runs at awake, where no step has passed.
    m_clockTime += m_deltaTime;
    VlyBulletManager::instance().UpdateBullets();
}
