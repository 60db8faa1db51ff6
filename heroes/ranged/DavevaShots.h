#pragma once

#include "battle/bullets/VlyLinearShot.h"
#include "battle/bullets/VlyNwayShot.h"
#include "battle/bullets/VlySpiralShot.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class SkeletonAnimation;
}
class AbsHeroController;

// The shots of the shooting hero's list, each a pattern of the bullet engine set up by the hero
// (Init with the hero as owner) and fired by its attack and skills. Their damage is drawn once,
// at Init, and every bullet of every later firing carries it. Facing follows the hero's
// horizontal scale (positive: right).
template <class Pattern>
class VlyDavevaShot : public Pattern {
public:
    engine::Ref<AbsHeroController> heroController;

    // The owner as the hero, and the hero's first muzzle as the shoot point.
    void Init(engine::Component* owner, int shotIndex) override;

protected:
    bool FacingRight() const;
};

// The normal arrow: 3 degrees below the horizontal, toward the hero's front.
class VlyLinearDavevaShoot final : public VlyDavevaShot<VlyLinearShot> {
public:
    static constexpr float kAngleRight = 267.f;
    static constexpr float kAngleLeft = 93.f;

    // The hero's base damage, so the attack potion does not raise it.
    void Init(engine::Component* owner, int shotIndex) override;
    void Shoot() override;
};

// A level arrow toward the hero's front.
class VlyLinearSkill3DavevaShoot final : public VlyDavevaShot<VlyLinearShot> {
public:
    int idSkill = 0;

    void Init(engine::Component* owner, int shotIndex) override;
    void Shoot() override;
    void PlaySound() override;
};

// A fan toward the hero's front, bonusAngle degrees below the horizontal.
class VlyNwayDavevaShoot final : public VlyDavevaShot<VlyNwayShot> {
public:
    int idSkill = 0;
    float bonusAngle = 0.f; // degrees

    void Init(engine::Component* owner, int shotIndex) override;
    void Shoot() override;
    void PlaySound() override;
};

// A fan pointing straight down, whatever the hero faces.
class VlyNWaySkill2DavevaShoot final : public VlyDavevaShot<VlyNwayShot> {
public:
    int idSkill = 0;

    void Init(engine::Component* owner, int shotIndex) override;
    void PlaySound() override;
};

// A spiral from straight down, turning 5 degrees per bullet; its damage is the battle hero's.
class VlySprialSkill5DavevaShoot final : public VlyDavevaShot<VlySpiralShot> {
public:
    int idSkill = 0;

    void Init(engine::Component* owner, int shotIndex) override;
    void PlaySound() override;
};

// The volley that calls the birds: straight up, then tilted 40 and 60 degrees toward the hero's
// front, m_betweenDelay apart. Its arrows carry no damage: the birds they call do the work.
class VlyLinearSkill7DavevaShoot final : public VlyDavevaShot<VlyLinearShot> {
public:
    void PlaySound() override;
    engine::Routine ShotCoroutine() override;
};

// The crossbow turret's bolt, aimed along the turret's gun bone. Set up by the turret (its
// owner), with the battle hero's damage for the turret's skill.
class VlyLinearSkill6DavevaShoot final : public VlyLinearShot {
public:
    int idSkill = 0;
    std::string sboneGun;                                 // the gun bone's name
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation; // the turret's skeleton
    engine::Ref<engine::Object> mTranParent;              // the turret's flipped part

    void Init(engine::Component* owner, int shotIndex) override;
    // Fires along the gun: the angle passed is not used.
    void Shoot(float angle);
    void Shoot() override { Shoot(0.f); }
    void PlaySound() override;
    // The bolt's angle for a gun bone rotation: the turret unflipped (scale x exactly 1) aims
    // left of its rotation by 75 degrees, flipped it mirrors that.
    static float AngleForGun(float gunRotation, float scaleX);
};
