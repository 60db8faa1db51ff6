/*
 * Plays named clips on track 0 and remembers the name of a running loop, so a repeated request
 * leaves it undisturbed.
 */
#include "enemies/presentation/AbsEnemyAniController.h"

#include "engine/anim/SkeletonAnimation.h"

void AbsEnemyAniController::InitFisrt(int id, AbsEnemyController& controller, engine::SkeletonAnimation* animation) {
    idEnemy = id;
    enemyController = &controller;
    aniEnemy = animation;
}

bool AbsEnemyAniController::PlayAnim(std::string_view name, bool loop) {
    if (name == stringCurrentAni) return true;
    engine::SkeletonAnimation* anim = aniEnemy.get();
    if (!anim) return false;
    anim->skeleton().setToSetupPose();
    anim->state().setEmptyAnimations(0.f);
    anim->state().clearTrack(0);
    const bool played = anim->state().setAnimation(0, name, loop) != nullptr;
    // A one-shot or a failed start clears the name. That way Idle() after an attack really starts
    // the loop again, even if idle was playing before the attack.
    stringCurrentAni = played && loop ? std::string(name) : std::string();
    return played;
}

float AbsEnemyAniController::GetTimeAni(std::string_view name) const {
    const engine::SkeletonAnimation* anim = aniEnemy.get();
    if (!anim) return 0.f;
    const engine::Animation* found = anim->state().data().findAnimation(name);
    return found ? found->duration : 0.f;
}
