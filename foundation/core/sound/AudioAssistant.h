#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/core/enums/SoundEnums.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// One music track of the track list; several may share a name, and one of them is picked
// at random each time the name is asked for. A track given by clip name is loaded the first
// time it plays.
struct MusicTrack {
    std::string name;
    engine::ClipPtr track;
    std::string clipName{};
};

// The game's one sound component, kept with the app root across scene loads. Effects play
// by TYPE_SOUND on the effects channel (the object's second AudioSource), each type at most
// once per mixing window of three frames, so a burst of hits or coins sounds once. Music
// plays on the first AudioSource with a fade-out and fade-in stepped by a fixed amount per
// frame. The volumes and the two mute switches live in the preference store.
class AudioAssistant final : public engine::Component {
public:
    static constexpr std::string_view KEY_MUSIC_VOLUME = "Music Volume";
    static constexpr std::string_view KEY_SFX_VOLUME = "SFX Volume";
    // What the mixing window and the fades add per frame, whatever the frame time.
    static constexpr float mixBufferClearDelay = 0.05f;
    static constexpr float timeUnScaleDentaTime = 0.02f;
    static constexpr std::size_t kMixBufferCapacity = 32;

    // The active assistant, or null before InitConstant (effects are then dropped).
    static AudioAssistant* Instance();
    // Plays the effect once, unless it already played in the current mixing window or has
    // no clip.
    static void Shot(TYPE_SOUND typeSound);
    // Effects played in the current mixing window.
    static const std::vector<TYPE_SOUND>& MixBuffer();

    // The effect table and track list, as data: {"effects": {"SOUND_BUTTON": ["click"]},
    // "tracks": [{"name": "music_bg", "clip": "music_bg"}]}. Clips are found by name in
    // AudioClips when they first play, so that start-up does not make every sound at once;
    // unknown effect names are logged and skipped.
    void LoadTable(const nlohmann::json& table);
    bool LoadTable(std::string_view assetPath);
    void SetSound(TYPE_SOUND type, std::vector<engine::ClipPtr> clips);
    void AddTrack(MusicTrack track);
    const std::vector<MusicTrack>& Tracks() const { return tracks_; }
    bool HasSound(TYPE_SOUND type) const;

    // Called once by the app root at start-up. A second assistant destroys its own object.
    void InitConstant();

    // Fades the music out over `delay` (one 0.02 step a frame), holds for delayStartFadeOut
    // seconds of scaled time, then fades the named track in. An empty name fades out and
    // stops. A name no track has is logged and leaves the music as it is.
    void PlayMusic(const std::string& trackName, float delay, float delayStartFadeOut);

    // The switches are stored (and flushed) at once; the volumes are stored as they change.
    void MuteButton();
    void QuietButton();
    void ChangeMusicVolume(float volume);
    void ChangeSFXVolume(float volume);
    float musicVolume() const;
    void SetMusicVolume(float volume);
    float sfxVolume() const;
    void SetSfxVolume(float volume);
    void Pause();
    void PlayAgain();

    bool mute() const { return mute_; }
    bool quiet_mode() const { return quietMode_; }
    const std::string& currentTrack() const { return currentTrack_; }
    engine::AudioSource* music() const { return music_.get(); }
    engine::AudioSource* sfx() const { return sfx_.get(); }

    void onDestroy() override;

private:
    // An effect's first clip, by name until it first plays.
    struct SoundClip {
        std::string name;
        engine::ClipPtr clip;
    };

    static const engine::ClipPtr& Resolve(SoundClip& sound);
    engine::Routine MixWindow();
    engine::Routine CrossFade(engine::ClipPtr clip, float delay, float delayStartFadeOut);

    engine::Ref<engine::AudioSource> music_;
    engine::Ref<engine::AudioSource> sfx_;
    std::map<TYPE_SOUND, SoundClip> sounds_;
    std::vector<MusicTrack> tracks_;
    bool mute_ = false;
    bool quietMode_ = false;
    std::string currentTrack_;
    engine::RoutineHandle fade_;
    bool initialised_ = false;
};
