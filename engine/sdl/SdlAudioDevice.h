#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoiceTable.h"

#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

// SDL_mixer output. Clips become chunks once (our PCM goes in as a WAV built in memory, so the
// mixer converts it to the device's format; OGG files it decodes itself) and voices play on
// mixer channels, more of them allocated when all are busy.
class SdlAudioDevice final : public AudioDevice {
public:
    // The default output, or a NullAudioDevice with a logged warning when there is none
    // (SDL_AUDIODRIVER=dummy opens a silent real device).
    static std::unique_ptr<AudioDevice> open();

    // Only open() can make one.
    class Key {
        friend class SdlAudioDevice;
        Key() = default;
    };
    SdlAudioDevice(Key, int frequency, int bytesPerFrame);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    const char* name() const override { return "sdl_mixer"; }
    VoiceId play(const ClipPtr& clip, const VoiceParams& params) override;
    void stop(VoiceId voice) override;
    void stopAll() override;
    void setPaused(VoiceId voice, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;
    void setLoop(VoiceId voice, bool loop) override;
    bool isActive(VoiceId voice) const override;
    bool isPaused(VoiceId voice) const override;
    double position(VoiceId voice) const override;
    std::size_t activeVoices() const override { return voices_.size(); }
    void advance(double unscaledSeconds) override;

private:
    struct Binding {
        int channel = -1;
        // Set when the voice started mid-clip: the chunk's tail, played first.
        std::unique_ptr<Mix_Chunk> tail;
        // The mixer repeats the chunk by itself; otherwise a looping voice is restarted
        // by advance when its channel ends.
        bool mixerLoops = false;
    };
    struct CachedChunk {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* chunkFor(const ClipPtr& clip);
    std::unique_ptr<Mix_Chunk> tailOf(Mix_Chunk& chunk, double seconds) const;
    int freeChannel();
    void release(VoiceId voice);
    bool restartLoop(VoiceState& voice, Binding& binding);
    void dropUnusedChunks();

    int frequency_;
    int bytesPerFrame_;
    VoiceTable voices_;
    std::unordered_map<VoiceId, Binding> bindings_;
    std::vector<VoiceId> channelVoice_;
    std::unordered_map<const AudioClip*, CachedChunk> chunks_;
};

} // namespace engine
