/*
 * Lets a skill action hear its boss's animation events and completions, and plays animations by
 * name. The listener's own address is the key under which handlers are added and removed, so one
 * Stop clears both kinds.
 */
#include "enemies/bosses/core/BossAnim.h"

#include "enemies/core/AbsEnemyController.h"
#include "enemies/presentation/AbsEnemyAniController.h"
#include "enemies/presentation/InterfaceEnemyController.h"
#include "engine/anim/SkeletonAnimation.h"

namespace {

engine::SkeletonAnimation* Skeleton(AbsEnemyController* boss) {
    return boss && boss->interfaceController ? boss->interfaceController->SkelAnimation() : nullptr;
}

} // namespace

// The skeleton's handlers are keyed by this address, so they are removed before it goes out of
// use.
BossAnimListener::~BossAnimListener() { Stop(); }

void BossAnimListener::Listen(AbsEnemyController& boss, OnEvent onEvent, OnComplete onComplete) {
    // This comes before boss_ is overwritten, since the old handlers can only be reached through
    // the old boss.
    Stop();
    engine::SkeletonAnimation* anim = Skeleton(&boss);
    // Without a skeleton boss_ stays empty, so Listening() reports false.
    if (!anim) return;
    boss_ = &boss;
    if (onEvent) {
        anim->state().onEvent.add(this, [f = std::move(onEvent)](engine::TrackEntry& e, const engine::Event& ev) {
            f(e.animationName(), ev.name);
        });
    }
    if (onComplete) {
        anim->state().onComplete.add(this, [f = std::move(onComplete)](engine::TrackEntry& e) { f(e.animationName()); });
    }
}

void BossAnimListener::Stop() {
    engine::SkeletonAnimation* anim = Skeleton(boss_.get());
    boss_ = {};
    if (!anim) return;
    anim->state().onEvent.remove(this);
    anim->state().onComplete.remove(this);
}

bool BossPlay(AbsEnemyController& boss, const std::string& animation, bool loop) {
    AbsEnemyAniController* ani = boss.aniController.get();
    return ani && ani->PlayAnim(animation, loop);
}
