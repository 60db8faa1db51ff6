#pragma once

#include "battle/bullets/VlyBaseShot.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class AbsEnemyController;

// The archer skeleton's volley of curved arrows (Arrrow bullets): each arrow, at its own
// launch, aims at the hero's x on the shoot point's height when the archer faces the hero
// more than DISTANCE_MIN_TO_SHOOT_DEFAULT away, else lands DISTANCE_SHOOT_TO_TARGET ahead.
// A volley in progress ignores Shoot(); a shot without bullets or speed ends silently.
class VlyArcherShoot final : public VlyBaseShot {
public:
    static constexpr float DISTANCE_MIN_TO_SHOOT_DEFAULT = 5.f;
    static constexpr float DISTANCE_SHOOT_TO_TARGET = 6.f;

    float m_betweenDelay = 0.1f; // seconds of bullet clock between the arrows of a volley
    float m_HighArrow = 1.f;     // the curve's control point above the shoot point
    AbsEnemyController* enemyController = nullptr;
    engine::Ref<engine::Object> mTranHero;
    engine::Vec3 posMid{1.f, 1.f, 1.f};
    engine::Vec3 posEnd{};

    void Init(engine::Component* owner, int shotIndex) override;
    void Shoot() override;
    void PlaySound() override {}
    // Fills posMid and posEnd (x and y only) for the next arrow.
    void CalculateTranjectory();

private:
    engine::Routine ShotCoroutine();
};
