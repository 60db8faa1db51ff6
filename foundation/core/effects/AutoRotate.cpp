/*
 * Scales the step by frame time, so turning speed does not depend on frame rate.
 */
#include "foundation/core/effects/AutoRotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void AutoRotate::update() {
    transform().setLocalEulerAngles(transform().localEulerAngles() + speed * engine::Time::deltaTime());
}
