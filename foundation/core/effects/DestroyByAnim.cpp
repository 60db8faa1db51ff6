/*
 * Listens for a skeleton's completion event while enabled and hands the object to SimplePool once
 * the named animation completes; the subscription and the skeleton reference are dropped together.
 */
#include "foundation/core/effects/DestroyByAnim.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Object.h"
#include "foundation/core/helpers/SimplePool.h"

void DestroyByAnim::onEnable() {
    skeletonAnimation = object().getComponentInParent<engine::SkeletonAnimation>();
    if (engine::SkeletonAnimation* animation = skeletonAnimation.get()) {
        animation->state().onComplete.add(this, &DestroyByAnim::OnComplete);
    }
}

// A pooled object comes back enabled: it listens once per life in the scene.
void DestroyByAnim::onDisable() { Unsubscribe(); }

void DestroyByAnim::Unsubscribe() {
    if (engine::SkeletonAnimation* animation = skeletonAnimation.get()) {
        animation->state().onComplete.remove(this, &DestroyByAnim::OnComplete);
    }
    skeletonAnimation.reset();
}

void DestroyByAnim::OnComplete(engine::TrackEntry& entry) {
    if (entry.animationName() != animName) return;
    // Unsubscribing first keeps a further completion from despawning the object twice; a later
    // onDisable then finds the reference empty and does nothing.
    Unsubscribe();
    SimplePool::Despawn(&object());
}
