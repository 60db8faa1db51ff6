/*
 * Keeps clips in a map by name and hands the chosen one to a single player, which update advances
 * by scaled or unscaled frame time.
 */
#include "engine/anim/LegacyAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

void LegacyAnimation::addClip(AnimationClip clip, std::string name) {
    // The player points at the clip inside the map, and the assignment below overwrites that
    // object in place, so playback has to end first.
    if (name == playing_) player_.stop();
    clips_.insert_or_assign(std::move(name), std::move(clip));
}

bool LegacyAnimation::play(std::string_view name) {
    const auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::warning("Animation on '", object().name(), "': no clip '", name, "'");
        return false;
    }
    playing_ = it->first;
    player_.play(it->second);
    return true;
}

float LegacyAnimation::getClipLength(std::string_view name) const {
    const auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::warning("Animation on '", object().name(), "': no clip '", name, "' to measure");
        return 0.f;
    }
    return it->second.duration;
}

void LegacyAnimation::update() {
    player_.advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

} // namespace engine
