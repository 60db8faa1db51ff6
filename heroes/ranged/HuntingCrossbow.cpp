/*
 * Runs a turret from its appearance to its return to the pool. Init resets it and starts two
 * routines, one for the shots and one for the sounds. Meanwhile update aims every frame and stores
 * the target, which the shooting routine checks before each bolt. The aim reaches the bolt through
 * the gun bone's rotation and the turret's scale, not through the angle handed to Shoot.
 */
#include "heroes/ranged/HuntingCrossbow.h"

#include "battle/bullets/VlyUtil.h"
#include "battle/combat/IEnemyController.h"
#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "foundation/core/helpers/SimplePool.h"
#include "foundation/core/helpers/Yielders.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "heroes/ranged/DavevaShots.h"
#include "heroes/ranged/RangedBattle.h"
#include "heroes/skills/SkillHero.h"

#include <cmath>

namespace {

// Falls back to the turret's own object when no separate part is set.
engine::Object& Flipped(HuntingCrossbow& turret) {
    engine::Object* part = turret.mTrans.get();
    return part ? *part : turret.object();
}

} // namespace

void HuntingCrossbow::Init() {
    // The skill is known before the routines that read it start.
    if (auto skill = FindSkill(idSkill)) skillConfig = *skill;
    mTransTarget.reset();
    m_rotateAngle = 0.f;
    Flipped(*this).transform().setLocalScale(DIRECTION_LEFT);
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) {
        skeleton->skeleton().setToSetupPose();
        skeleton->state().setAnimation(0, APPEAR, false);
        // Idle is queued for the moment the appearance ends, which is also when IShoot's first
        // wait is over.
        skeleton->state().addAnimation(0, IDLE, true, kAppearTime);
    }
    if (VlyLinearSkill6DavevaShoot* shot = waveShoot.get()) {
        // The shot finds the gun bone by this name in this skeleton each time it fires. Its Init
        // runs on every placement, so the damage is drawn anew for each turret.
        shot->sboneGun = sboneGun;
        shot->skeletonAnimation = skeletonAnimation;
        shot->Init(this, 0);
    }
    // A routine left over from an earlier Init would fire alongside the new one and send the
    // turret back to the pool too early.
    stopAllRoutines();
    startRoutine(IShoot());
    startRoutine(IEAppear());
}

void HuntingCrossbow::update() { RotateGun(); }

engine::Object* HuntingCrossbow::GetTargetEnemy() const {
    IEnemyController* enemy = RangedBattle::NearestEnemy(transform().position(), kRange);
    return enemy ? &enemy->object() : nullptr;
}

// An angle above -180 lies to the right. Minus 90 gives |-90 - 280| = 370, wrapped to 10, with the
// flipped scale; minus 270 gives -345, wrapped to 15, unflipped. Exactly -180, straight down,
// takes the left branch.
HuntingCrossbow::Aim HuntingCrossbow::AimFor(float angle) const {
    if (std::abs(angle) < 180.f) return {VlyUtil::Get360Angle(std::abs(angle - 100.f - 180.f)), DIRECTION_RIGHT};
    return {VlyUtil::Get360Angle(angle - 75.f), DIRECTION_LEFT};
}

void HuntingCrossbow::RotateGun() {
    engine::Object* target = GetTargetEnemy();
    // Stored even when null, because that is what makes IShoot hold its fire.
    mTransTarget = target;
    if (!target) return;
    const engine::Object* spin = mTransSpin.get();
    m_rotateAngle = VlyUtil::GetZangleFromTwoPosition(&(spin ? *spin : object()).transform(), &target->transform());
    const Aim aim = AimFor(m_rotateAngle);
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (engine::Bone* gun = skeleton ? skeleton->skeleton().findBone(sboneGun) : nullptr) gun->rotation = aim.gunRotation;
    Flipped(*this).transform().setLocalScale(aim.scale);
}

float HuntingCrossbow::ShootDuration() const {
    return PlayerSkillData(skillConfig).Duration;
}

engine::Routine HuntingCrossbow::IShoot() {
    co_await Yielders::Get(kAppearTime);
    const float duration = ShootDuration();
    // Counted in whole shots: summing 0.2 s steps drifts, and a 5 s turret would fire 26 times.
    for (int shot = 0; static_cast<float>(shot) * FIRE_RATE < duration - 1e-4f; ++shot) {
        // A turn without a target still uses up its 0.2 s: the bolt is skipped, not saved. A 5 s
        // turret has turns 0 to 24, so at most 25 bolts.
        if (mTransTarget) {
            if (VlyLinearSkill6DavevaShoot* wave = waveShoot.get()) wave->Shoot(VlyUtil::Get360Angle(m_rotateAngle));
            if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) skeleton->state().setAnimation(0, SHOOT, false);
        }
        co_await Yielders::Get(FIRE_RATE);
    }
    // Stays 0 without a skeleton or a track entry, so the turret does not wait for an animation
    // that cannot play.
    float disappear = 0.f;
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) {
        if (engine::TrackEntry* entry = skeleton->state().setAnimation(0, DISAPPEAR, false)) disappear = entry->duration();
    }
    co_await Yielders::Get(disappear);
    SimplePool::Despawn(&object());
}

engine::Routine HuntingCrossbow::IEAppear() {
    AudioAssistant::Shot(TYPE_SOUND::HERO_1_SKILL_2_2);
    // The second sound comes halfway through the one-second appearance.
    co_await Yielders::Get(0.5f);
    AudioAssistant::Shot(TYPE_SOUND::HERO_3_SKILL_6);
}
