#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoiceTable.h"

namespace engine {

// Plays nothing but keeps every voice as a real device would: positions follow the frames'
// unscaled time, so a voice ends after its clip's length, deterministically in headless runs.
// Tests read the voices back; a recording fake can derive from it.
class NullAudioDevice : public AudioDevice {
public:
    const char* name() const override { return "null"; }
    VoiceId play(const ClipPtr& clip, const VoiceParams& params) override;
    void stop(VoiceId voice) override { voices_.remove(voice); }
    void stopAll() override { voices_.clear(); }
    void setPaused(VoiceId voice, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;
    void setLoop(VoiceId voice, bool loop) override;
    bool isActive(VoiceId voice) const override { return voices_.find(voice) != nullptr; }
    bool isPaused(VoiceId voice) const override;
    double position(VoiceId voice) const override;
    std::size_t activeVoices() const override { return voices_.size(); }
    void advance(double unscaledSeconds) override { voices_.advance(unscaledSeconds); }

    // Null for an ended voice.
    const VoiceState* voice(VoiceId voice) const { return voices_.find(voice); }
    const std::vector<VoiceState>& voices() const { return voices_.voices(); }

private:
    VoiceTable voices_;
};

} // namespace engine
