/*
 * Keeps the rigs and shakes that register on enable and leave on disable, and runs them in three
 * passes per late update. Shakes advance first so that a rig adds this frame's offset, and settle
 * last because a rig's tick is what marks its shake as driven.
 */
#include "engine/camera/CameraRigSystem.h"

#include "engine/camera/CameraRig2D.h"
#include "engine/camera/CameraShake.h"

#include <algorithm>

namespace engine {

void CameraRigSystem::lateUpdate() {
    std::erase_if(rigs_, [](const Ref<CameraRig2D>& r) { return !r; });
    std::erase_if(shakes_, [](const Ref<CameraShake>& s) { return !s; });
    // Copies: zoom callbacks and moved listeners may switch rigs and shakes on or off.
    auto shakes = shakes_;
    auto rigs = rigs_;
    for (const auto& s : shakes) {
        if (s) s->advance();
    }
    for (const auto& r : rigs) {
        // An earlier callback in this pass may have disabled a rig that is still in the copy.
        if (r && r->isActiveAndEnabled()) r->tick();
    }
    for (const auto& s : shakes) {
        if (s) s->settle();
    }
}

// A second entry would tick the rig twice in one frame.
void CameraRigSystem::add(CameraRig2D& rig) {
    if (std::find(rigs_.begin(), rigs_.end(), &rig) == rigs_.end()) rigs_.emplace_back(&rig);
}

void CameraRigSystem::remove(CameraRig2D& rig) {
    std::erase_if(rigs_, [&](const Ref<CameraRig2D>& r) { return r == &rig; });
}

void CameraRigSystem::add(CameraShake& shake) {
    if (std::find(shakes_.begin(), shakes_.end(), &shake) == shakes_.end()) shakes_.emplace_back(&shake);
}

void CameraRigSystem::remove(CameraShake& shake) {
    std::erase_if(shakes_, [&](const Ref<CameraShake>& s) { return s == &shake; });
}

} // namespace engine
