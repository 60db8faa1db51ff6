#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

#include <string_view>
#include <vector>

namespace engine {

// Plays sounds from an object: one main clip (play, stop, pause, loop, position) and any
// number of overlapping one-shots, each on its own voice. Disabling or destroying the source
// stops the main clip; one-shots already started play to their end. Pause and unPause hold
// and resume one-shots too; stop leaves them alone.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(ClipPtr clip) : clip_(std::move(clip)) {}

    // A different clip stops the main one.
    void setClip(ClipPtr clip);
    // Looked up in AudioClips.
    void setClip(std::string_view name);
    const ClipPtr& clip() const { return clip_; }
    // 0 without a clip.
    double clipLength() const;

    // Restarts the main clip from the start (or from the time set while stopped).
    void play();
    void stop();
    void pause();
    void unPause();
    // The main clip is sounding: not when paused, stopped or ended.
    bool isPlaying() const;
    bool isPaused() const { return paused_ && hasVoice(); }

    float volume() const { return volume_; }
    void setVolume(float volume);
    // A muted source plays on in silence.
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    // Off by default, so adding a source never makes a sound by itself; when on, the main
    // clip starts each time the source becomes enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // Seconds into the main clip.
    double time() const;
    void setTime(double seconds);

    // volumeScale multiplies the source's volume.
    void playOneShot(const ClipPtr& clip, float volumeScale = 1.f);
    void playOneShot(std::string_view name, float volumeScale = 1.f);
    std::size_t activeOneShots() const;

    void onEnable() override;
    void onDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };

    bool hasVoice() const;
    bool canPlay(const char* what) const;
    float voiceVolume(float scale) const;
    void applyVolumes();
    void pruneOneShots();

    ClipPtr clip_;
    float volume_ = 1.f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = false;
    VoiceId voice_ = kNoVoice;
    bool paused_ = false;
    double pendingTime_ = 0.0;
    std::vector<OneShot> oneShots_;
};

} // namespace engine
