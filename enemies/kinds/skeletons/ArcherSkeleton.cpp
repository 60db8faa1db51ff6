/*
 * Runs the archer's attack and keeps its bow in step with it. The attack action starts the
 * animation and turns the aim up; the animation's event then shoots and hides the held arrow, and
 * its completion clears isAttack and shows the arrow again. The controller changes only two helper
 * objects, one for the angle and one for the arrow. The rig reads both after each animation pose
 * and copies them onto the bones.
 */
#include "enemies/kinds/skeletons/ArcherSkeleton.h"

#include "enemies/core/AbsAttackEnemyController.h"
#include "enemies/kinds/EnemyBuilder.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

void ArcherSkeletonController::InitFistOther() {
    UseStateController<ArcherSkeletonStateController>(*this);
}

void ArcherSkeletonController::SetStateFireArrow(bool enable) {
    if (go_FireArrow) go_FireArrow->setActive(enable);
}

void ArcherSkeletonController::RotateToAttack() { RotateTo(angleAttack); }
void ArcherSkeletonController::RotateToNormal() { RotateTo(angleNormal); }

void ArcherSkeletonController::RotateTo(engine::Vec3 angles) {
    if (!rotateTransform) return;
    // One turn at a time: a new aim replaces the one under way.
    engine::Tweens::killAll(&rotateTransform->transform());
    // Only the z angle is used, so the turn stays in the plane: by default up to 25 degrees and
    // back to 0.
    Track(engine::Tweens::localRotateZ(rotateTransform->transform(), angles.z, kRotateTime, engine::RotateMode::Shortest));
}

void ArcherSkeletonStateController::InitAction() {
    AbsEnemyStateController::InitAction();
    // Set after the base call, so that this action takes the place of whatever attack action the
    // base has set.
    attackAction = &AddPart<AttackArcherAction>();
}

void AttackArcherAction::Init(StateControllerFsm& controller) {
    AbsEnemyAction::Init(controller);
    animationName = "attack";
    archerController = dynamic_cast<ArcherSkeletonController*>(enemyController);
}

void AttackArcherAction::StartAction(StateControllerFsm&) {
    if (!enemyController) return;
    engine::SkeletonAnimation* anim = enemyController->interfaceController->SkelAnimation();
    // Tested before anything is hooked up, so a skipped attack adds no listeners and doesn't raise
    // the bow.
    if (!anim || !enemyController->aniController->Attack()) {
        // Nothing would ever end this attack.
        engine::Log::warning("archer skeleton: no \"", animationName, "\" animation; the attack is skipped");
        Flags().isAttack = false;
        return;
    }
    anim->state().onEvent.add(this, &AttackArcherAction::OnHandlerEventAttack);
    anim->state().onComplete.add(this, &AttackArcherAction::HandleCompleteAttack);
    if (archerController) archerController->RotateToAttack();
}

void AttackArcherAction::OnHandlerEventAttack(engine::TrackEntry& entry, const engine::Event& event) {
    if (entry.animationName() != animationName || event.name != "attack") return;
    enemyController->attackController->Shoot();
    if (archerController) archerController->SetStateFireArrow(false);
}

void AttackArcherAction::HandleCompleteAttack(engine::TrackEntry& entry) {
    if (entry.animationName() != animationName) return;
    Flags().isAttack = false;
    if (archerController) archerController->SetStateFireArrow(true);
}

void AttackArcherAction::EndAction(StateControllerFsm&) {
    if (!enemyController) return;
    if (engine::SkeletonAnimation* anim = enemyController->interfaceController->SkelAnimation()) {
        anim->state().onEvent.remove(this, &AttackArcherAction::OnHandlerEventAttack);
        anim->state().onComplete.remove(this, &AttackArcherAction::HandleCompleteAttack);
    }
    // The bow is lowered here and not on completion, so an attack cut short lowers it as well.
    if (archerController) archerController->RotateToNormal();
}

// The two objects are kept as plain pointers, so they have to live as long as the skeleton is
// being posed by this rig.
void ArcherBowRig::Bind(engine::SkeletonAnimation& skeleton, engine::Object& rotate, engine::Object& fireArrow) {
    skeleton_ = &skeleton;
    rotate_ = &rotate;
    fireArrow_ = &fireArrow;
    skeleton.onPoseApplied.add(this, &ArcherBowRig::Pose);
}

void ArcherBowRig::onDestroy() {
    // The skeleton may be gone before the rig, in which case there is no listener left to remove.
    if (engine::SkeletonAnimation* skeleton = skeleton_.get()) skeleton->onPoseApplied.remove(this, &ArcherBowRig::Pose);
}

void ArcherBowRig::Pose(engine::SkeletonAnimation& skeleton) {
    engine::Skeleton& bones = skeleton.skeleton();
    // No animation keys these bones, so they are written whole on every pose.
    if (engine::Bone* aim = bones.findBone(aimBone); aim && rotate_) {
        // Starts from the bone's setup angle, not its current one, so repeated poses don't add up:
        // a setup angle of 10 with a turn of 25 gives 35 each time.
        aim->rotation = aim->data().rotation + rotate_->transform().localRotationZ();
    }
    const bool held = fireArrow_ && fireArrow_->activeSelf();
    for (const std::string& name : arrowBones) {
        if (engine::Bone* bone = bones.findBone(name)) bone->color = held ? engine::Color::white() : engine::Color::clear();
    }
}
