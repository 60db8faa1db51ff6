/*
 * Plays one ground hand from spawn to pool. Init sets the damage and starts the attack animation,
 * whose events switch the collider on and off and whose completion despawns the hand.
 */
#include "enemies/bosses/skeleton/HandAttack5.h"

#include "enemies/presentation/EnemyBoxAttack.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/core/helpers/SimplePool.h"

void HandAttack5::Init(int damage) {
    // A pooled hand gets Init on every use, so the lookups and listeners are set up only the first
    // time.
    if (!isInit) {
        if (!mBoxs) mBoxs = object().getComponentInChildren<engine::BoxCollider2D>(true);
        if (!boxAttack) boxAttack = object().getComponentInChildren<EnemyBoxAttack>(true);
        if (engine::SkeletonAnimation* anim = skelAnimation.get()) {
            anim->state().onEvent.add(this, [this](engine::TrackEntry& e, const engine::Event& ev) {
                HandleEvent(e.animationName().c_str(), ev.name.c_str());
            });
            anim->state().onComplete.add(this, [this](engine::TrackEntry& e) { HandEndAttack(e.animationName().c_str()); });
        }
        isInit = true;
    }
    if (EnemyBoxAttack* box = boxAttack.get()) box->Init(damage);
    // Off until the "attack" event, so the hand does not hurt while it is still rising.
    if (engine::BoxCollider2D* b = mBoxs.get()) b->setEnabled(false);
    if (engine::SkeletonAnimation* anim = skelAnimation.get()) {
        // Clears the pose left by the previous use before the animation starts over.
        anim->skeleton().setToSetupPose();
        anim->state().setAnimation(0, ANI_ATTACK, false);
    }
}

void HandAttack5::HandleEvent(const char* animation, const char* event) {
    if (std::string_view(animation) != ANI_ATTACK) return;
    engine::BoxCollider2D* b = mBoxs.get();
    if (!b) return;
    if (std::string_view(event) == "attack") b->setEnabled(true);
    else if (std::string_view(event) == "end_attack") b->setEnabled(false);
}

void HandAttack5::HandEndAttack(const char* animation) {
    if (std::string_view(animation) != ANI_ATTACK) return;
    // Switched off here too, in case the animation completes without an "end_attack" event.
    if (engine::BoxCollider2D* b = mBoxs.get()) b->setEnabled(false);
    SimplePool::Despawn(&object());
}

void HandAttack5::onDestroy() {
    if (engine::SkeletonAnimation* anim = skelAnimation.get()) {
        // The listeners capture this object, so they are removed, by the key they were added with,
        // before it goes away.
        anim->state().onEvent.remove(this);
        anim->state().onComplete.remove(this);
    }
}
