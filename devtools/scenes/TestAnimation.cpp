/*
 * Starts a two-part attack on the animation state that start() takes from the skeleton. A held
 * pointer sets the first part at once and leaves the second to a routine; without a state or a
 * pointer, nothing plays.
 */
#include "devtools/scenes/TestAnimation.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Input.h"

namespace devtools {

void TestAnimation::start() {
    if (skeletonAnimation) animationState = &skeletonAnimation->state();
}

void TestAnimation::update() {
    const engine::Pointer* pointer = engine::Input::pointer(0);
    if (!animationState || !pointer || !pointer->down) return;
    animationState->setAnimation(1, "attack1", false);
    startRoutine(Chain());
}

engine::Routine TestAnimation::Chain() {
    co_await engine::Wait::seconds(kSecondAttackDelay);
    // Track 1 is emptied before track 2 starts, so "attack1" does not go on beside "attack2".
    animationState->clearTrack(1);
    animationState->setAnimation(2, "attack2", false);
    co_await engine::Wait::seconds(kClearDelay);
    animationState->clearTrack(2);
}

} // namespace devtools
