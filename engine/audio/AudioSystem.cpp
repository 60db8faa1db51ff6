/*
 * Moves the device's voices on before the music fades, with the same time step, and stops all
 * sound on destruction.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::~AudioSystem() {
    music_.stop();
    Audio::device().stopAll();
}

void AudioSystem::preUpdate() {
    const double dt = Time::unscaledDeltaTime();
    Audio::device().advance(dt);
    music_.advance(dt);
}

} // namespace engine
