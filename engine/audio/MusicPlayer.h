#pragma once

#include "engine/audio/AudioDevice.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Music tracks by name ("music_bg", "music_ingame"): clips found like any sound. One track
// is current; a change cross-fades, the old track fading out while the new one fades in.
// Fades run on unscaled time, so they finish while the game is paused.
class MusicPlayer final {
public:
    MusicPlayer() = default;
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Starts the named track at volume (0..1), fading in over fadeSeconds while the playing
    // one fades out. Asking again for the playing track only moves it to the new volume.
    // An empty name stops the music.
    void play(std::string_view name, float volume = 1.f, bool loop = true, float fadeSeconds = 0.f);
    void stop(float fadeSeconds = 0.f);
    void setPaused(bool paused);

    // The last track asked for; empty once stopped.
    const std::string& currentTrack() const { return current_.name; }
    bool isPlaying() const;
    // The volume the current track is at or fading to.
    float volume() const { return current_.to; }
    void setVolume(float volume);
    // The current track's volume this frame, fades included (mute not included).
    float currentVolume() const { return current_.level(); }
    bool muted() const { return muted_; }
    void setMuted(bool muted);

    void advance(double unscaledSeconds);

private:
    struct Track {
        std::string name;
        VoiceId voice = kNoVoice;
        float from = 0.f;
        float to = 0.f;
        double fade = 0.0;
        double elapsed = 0.0;

        float level() const;
        bool fading() const { return elapsed < fade; }
        void retarget(float target, double seconds);
    };

    void apply(const Track& track) const;

    Track current_;
    std::vector<Track> fadingOut_;
    bool muted_ = false;
    bool paused_ = false;
};

} // namespace engine
