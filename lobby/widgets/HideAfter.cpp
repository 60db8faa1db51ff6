/*
 * Starts a Hide routine at each enable, which waits and then deactivates the object.
 */
#include "lobby/widgets/HideAfter.h"

#include "engine/core/Object.h"

void HideAfter::onEnable() { startRoutine(Hide()); }

engine::Routine HideAfter::Hide() {
    co_await engine::Wait::realSeconds(seconds);
    object().setActive(false);
}
