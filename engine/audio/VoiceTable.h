#pragma once

#include "engine/audio/AudioDevice.h"

#include <vector>

namespace engine {

struct VoiceState {
    VoiceId id = kNoVoice;
    ClipPtr clip;
    float volume = 1.f;
    bool loop = false;
    bool paused = false;
    double position = 0.0;
};

// The bookkeeping every device keeps per voice: clip, volume, loop, pause and a play
// position that follows the frame clock (mixers do not report theirs).
class VoiceTable final {
public:
    VoiceState& add(VoiceId id, ClipPtr clip, const VoiceParams& params);
    VoiceState* find(VoiceId id);
    const VoiceState* find(VoiceId id) const;
    void remove(VoiceId id);
    void clear() { voices_.clear(); }
    std::size_t size() const { return voices_.size(); }
    const std::vector<VoiceState>& voices() const { return voices_; }

    enum class AtEnd { Remove, Hold };
    // Moves unpaused voices on. A looping voice wraps; any other is removed at its end, or
    // held there for a device whose mixer decides when the sound is over. A clip of unknown
    // length (0) just counts up.
    void advance(double seconds, AtEnd atEnd = AtEnd::Remove);

private:
    std::vector<VoiceState> voices_;
};

} // namespace engine
