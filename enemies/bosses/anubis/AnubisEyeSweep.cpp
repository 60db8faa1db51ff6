/*
 * Aims the laser's eye while "skill4" plays: the animation's progress picks an angle between
 * sweepFrom and sweepTo, and EyeAngle turns it into a world angle for the side being shot at.
 */
#include "enemies/bosses/anubis/AnubisEyeSweep.h"

#include "enemies/projectiles/Lazer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Object.h"

#include <algorithm>

// With an offset of 15, 18 degrees off the vertical gives 267 for direction 1 and 93 otherwise; 72
// gives 213 and 147. Each pair adds up to 360, a mirror image.
float AnubisEyeSweep::EyeAngle(float offVertical, int direction) {
    // The inverse of the laser's reading of the eye (its 15 degree offset included).
    return direction == 1 ? 90.f + 180.f + Lazer::OFFSET_ANGLE - offVertical : offVertical + 90.f - Lazer::OFFSET_ANGLE;
}

void AnubisEyeSweep::update() {
    engine::SkeletonAnimation* anim = skeleton.get();
    const Lazer* ray = laser.get();
    if (!anim || !ray) return;
    const engine::TrackEntry* entry = anim->state().getCurrent(0);
    // In any other animation the eye keeps its last rotation. The duration check also guards the
    // division below.
    if (!entry || entry->animationName() != "skill4" || entry->duration() <= 0.f) return;
    const float t = std::clamp(entry->trackTime() / entry->duration(), 0.f, 1.f);
    // With the local rotation at zero, the world angle read next is the parent's alone.
    // Subtracting it makes the final world angle independent of how the parent is turned.
    transform().setLocalRotationZ(0.f);
    const float parentZ = transform().eulerAngles().z;
    transform().setLocalRotationZ(EyeAngle(sweepFrom + (sweepTo - sweepFrom) * t, ray->directionShoot) - parentZ);
}
