#pragma once

#include "engine/audio/MusicPlayer.h"
#include "engine/core/EngineSystem.h"

namespace engine {

// Per-frame upkeep on unscaled time, so sounds and fades go on while the game is paused
// (time scale 0): the device's voices move on and end, music fades step. It runs before the
// updates, so a clip started in one frame has played exactly the frames since then.
// The runtime's sounds end with it.
class AudioSystem final : public EngineSystem {
public:
    ~AudioSystem() override;
    int order() const override { return -100; }
    void preUpdate() override;
    MusicPlayer& music() { return music_; }

private:
    MusicPlayer music_;
};

} // namespace engine
