#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/data/Skill.h"

#include <string>

namespace engine {
class Object;
class SkeletonAnimation;
} // namespace engine
class VlyLinearSkill6DavevaShoot;

// The crossbow turret a skill of the shooting hero sets down: it appears, turns toward the
// nearest enemy of the current wave every frame, fires its bolt every FIRE_RATE seconds for the
// skill's duration (from 1 s after it appears), then disappears back into its pool. All its
// waits are game time. Spawned from its pool, it starts afresh at every Init.
class HuntingCrossbow final : public engine::Component {
public:
    static constexpr const char* APPEAR = "appear";
    static constexpr const char* DISAPPEAR = "disappear";
    static constexpr const char* IDLE = "idle";
    static constexpr const char* SHOOT = "shoot";
    static constexpr float FIRE_RATE = 0.2f;    // seconds between shots
    static constexpr float kAppearTime = 1.f;   // seconds before the first shot
    static constexpr float kRange = 100.f;      // world units

    engine::Vec3 DIRECTION_LEFT{1.f, 1.f, 1.f};  // the scale for a target on its left
    engine::Vec3 DIRECTION_RIGHT{-1.f, 1.f, 1.f}; // and on its right
    engine::Ref<engine::Object> mTrans;       // the part flipped by those scales
    engine::Ref<engine::Object> mTransSpin;   // the pivot the aim is measured from
    engine::Ref<engine::Object> mTransTarget; // the current target
    float m_rotateAngle = 0.f;                // the last aim, bullet-engine degrees
    Skill skillConfig{};
    std::string sboneGun;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<VlyLinearSkill6DavevaShoot> waveShoot;
    int idSkill = 20;

    void Init();
    // Turns the gun toward the target of this frame; nothing changes without one.
    void RotateGun();
    // The nearest enemy of the current wave within kRange, or none.
    engine::Object* GetTargetEnemy() const;
    // The gun bone's rotation and the turret's scale for an aim angle (between -360 and 0).
    struct Aim {
        float gunRotation = 0.f;
        engine::Vec3 scale{};
    };
    Aim AimFor(float angle) const;
    // Seconds the turret shoots: its skill's duration at the player's level of that skill.
    float ShootDuration() const;

    void update() override;

private:
    engine::Routine IShoot();
    engine::Routine IEAppear();
};
