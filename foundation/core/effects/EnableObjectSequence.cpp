/*
 * Polls the clock each update, so obj can be shown only while this component is enabled.
 */
#include "foundation/core/effects/EnableObjectSequence.h"

#include "engine/core/Time.h"

void EnableObjectSequence::onEnable() { timeStart = engine::Time::time(); }

void EnableObjectSequence::update() {
    engine::Object* target = obj.get();
    // Strictly greater: even timeOut 0 waits for the clock to advance.
    if (target && !target->activeSelf() && engine::Time::time() - timeStart > timeOut) target->setActive(true);
}

void EnableObjectSequence::onDisable() {
    if (engine::Object* target = obj.get()) target->setActive(false);
}
