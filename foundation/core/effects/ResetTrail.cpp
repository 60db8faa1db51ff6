/*
 * Looks for the trail on the first enable only, then clears it on every enable.
 */
#include "foundation/core/effects/ResetTrail.h"

#include "engine/core/Object.h"
#include "foundation/core/effects/EffectTrail.h"

void ResetTrail::onEnable() {
    if (!taken_) {
        tr = getComponent<EffectTrail>();
        taken_ = true;
    }
    if (EffectTrail* trail = tr.get()) trail->Clear();
}
