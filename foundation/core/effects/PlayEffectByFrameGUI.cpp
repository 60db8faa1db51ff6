/*
 * Supplies FrameEffectPlayer with a canvas skeleton's state and rewinds each starting animation.
 */
#include "foundation/core/effects/PlayEffectByFrameGUI.h"

#include "engine/anim/TrackEntry.h"
#include "engine/ui/SkeletonGraphic.h"

void PlayEffectByFrameGUI::awake() {
    if (!ani) ani = getComponent<engine::ui::SkeletonGraphic>();
}

engine::AnimationState* PlayEffectByFrameGUI::animationState() {
    engine::ui::SkeletonGraphic* graphic = ani.get();
    return graphic ? &graphic->state() : nullptr;
}

void PlayEffectByFrameGUI::OnAnimationStart(engine::TrackEntry& entry) {
    // lateUpdate compares this time with the queued times, so a leftover value could make effects
    // due early.
    entry.setTrackTime(0.f);
    FrameEffectPlayer::OnAnimationStart(entry);
}
