#pragma once

#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <cstdint>

namespace engine {

// Voice handles are unique across devices, so a handle kept past a device change never
// reaches another sound.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

struct VoiceParams {
    float volume = 1.f;
    bool loop = false;
    // Seconds into the clip.
    double startAt = 0.0;
};

// The sound output: clips play on voices that mix together. Calls on an ended or unknown
// voice do nothing. Main thread only.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* name() const = 0;

    // kNoVoice when the clip is null, silent or has no length.
    virtual VoiceId play(const ClipPtr& clip, const VoiceParams& params) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void stopAll() = 0;
    virtual void setPaused(VoiceId voice, bool paused) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void setLoop(VoiceId voice, bool loop) = 0;

    // Playing or paused: false once it has ended or was stopped.
    virtual bool isActive(VoiceId voice) const = 0;
    virtual bool isPaused(VoiceId voice) const = 0;
    // Seconds into the clip; 0 for an ended voice.
    virtual double position(VoiceId voice) const = 0;
    virtual std::size_t activeVoices() const = 0;

    // Once a frame with the frame's unscaled time: positions move on, finished voices end.
    virtual void advance(double unscaledSeconds) = 0;

protected:
    static VoiceId nextVoiceId() {
        static VoiceId counter = kNoVoice;
        return ++counter;
    }
};

} // namespace engine
