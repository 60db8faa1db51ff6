#pragma once

#include "battle/bullets/VlySingletonComponent.h"

// The bullet clock: sampled at the start of every physics step, then every live bullet is
// moved once. A frame unit is one frame of the application's target rate (300 in the game).
// clockTime() sums the steps' durations; the engine's timed waits count it, so they hold
// with the bullets while the game is paused and keep their length at any frame rate.
class VlyTimer final : public VlySingletonComponent<VlyTimer> {
public:
    static constexpr const char* kObjectName = "VlyTimer";

    float deltaTime() const { return m_deltaTime; }
    float deltaFrameCount() const { return m_deltaFrameCount; }
    float frameCount() const { return m_frameCount; }
    double clockTime() const { return m_clockTime; }

    void UpdateTimes();
    void fixedUpdate() override;

protected:
    void onInstanceAwake() override { UpdateTimes(); }

private:
    float m_deltaTime = 0.f;
    float m_deltaFrameCount = 0.f;
    float m_frameCount = 0.f;
    double m_clockTime = 0.0;
};
