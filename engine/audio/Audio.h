#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>

namespace engine {

class MusicPlayer;

// The process's sound output. A NullAudioDevice until the platform sets a real one
// (engine/sdl opens SDL_mixer), so headless runs and tests need nothing.
class Audio final {
public:
    static AudioDevice& device();
    // Null puts the null device back. Voices of the old device end with it.
    static void setDevice(std::unique_ptr<AudioDevice> device);

    // The current runtime's music player.
    static MusicPlayer& music();
    // Makes sure the current runtime advances the device each frame; a no-op without one.
    static void ensureUpkeep();
};

} // namespace engine
