/*
 * Plays sound effects and cross-fades music on two audio sources, with volumes and mute switches
 * read from and written to the preferences. LoadTable, SetSound and AddTrack fill the effect and
 * track lists, and clips given by name are looked up at first use. InitConstant has to run before
 * anything can be heard, as it sets up both sources and starts the routine that empties the mix
 * buffer. Shot checks that buffer to drop repeats, while PlayMusic keeps a single fade routine
 * that moves the music from one clip to the next.
 */
#include "foundation/core/sound/AudioAssistant.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/World.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/enums/GameString.h"
#include "foundation/core/helpers/Yielders.h"
#include "foundation/save/PlayerPrefsX.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace {

// Held by the world and not by the assistant, so the static Shot and MixBuffer reach it without an
// instance.
struct MixBuffer {
    MixBuffer() { sounds.reserve(AudioAssistant::kMixBufferCapacity); }
    std::vector<TYPE_SOUND> sounds;
};

std::vector<TYPE_SOUND>& mixBuffer() { return engine::World::get<MixBuffer>().sounds; }

// A stored volume is outside input: anything but a number in 0..1 is logged and corrected.
float storedVolume(std::string_view key) {
    const float value = PlayerPrefsX::GetFloat(std::string(key), 1.f);
    if (std::isfinite(value) && value >= 0.f && value <= 1.f) return value;
    // A number out of range goes to the nearer end, 1.7 becoming 1; NaN and infinity have no
    // useful nearer end and become full volume.
    const float corrected = std::isfinite(value) ? std::clamp(value, 0.f, 1.f) : 1.f;
    engine::Log::warning("save: \"", key, "\" holds ", value, ", which is no volume; using ", corrected);
    return corrected;
}

float validVolume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 1.f; }

} // namespace

AudioAssistant* AudioAssistant::Instance() { return engine::SceneSingleton<AudioAssistant>::live(); }

const std::vector<TYPE_SOUND>& AudioAssistant::MixBuffer() { return mixBuffer(); }

const engine::ClipPtr& AudioAssistant::Resolve(SoundClip& sound) {
    // The clip found is kept in the entry, so the lookup happens once. If none is found, the next
    // call tries again. Entries from SetSound have no name and skip the lookup.
    if (!sound.clip && !sound.name.empty()) sound.clip = engine::AudioClips::get(sound.name);
    return sound.clip;
}

void AudioAssistant::Shot(TYPE_SOUND typeSound) {
    AudioAssistant* assistant = Instance();
    if (!assistant || !assistant->sfx_) return;
    auto it = assistant->sounds_.find(typeSound);
    if (it == assistant->sounds_.end()) return;
    auto& buffer = mixBuffer();
    if (std::find(buffer.begin(), buffer.end(), typeSound) != buffer.end()) return;
    const engine::ClipPtr& clip = Resolve(it->second);
    if (!clip) return;
    // Recorded only once a clip is known, so an effect without one does not take a place in the
    // window.
    buffer.push_back(typeSound);
    assistant->sfx_->playOneShot(clip);
}

// Effects replace the entry of the same type, while tracks are appended. Loading a second table
// with the same track name therefore widens the random choice for that name.
void AudioAssistant::LoadTable(const nlohmann::json& table) {
    if (!table.is_object()) {
        engine::Log::error("AudioAssistant: the sound table is not an object");
        return;
    }
    if (auto effects = table.find("effects"); effects != table.end() && effects->is_object()) {
        for (const auto& [name, clips] : effects->items()) {
            const auto type = parseEnum<TYPE_SOUND>(name);
            if (!type) {
                engine::Log::warning("AudioAssistant: no sound effect is called \"", name, "\"");
                continue;
            }
            // Only the first clip of an effect ever plays.
            std::string first;
            if (clips.is_array() && !clips.empty() && clips.front().is_string()) first = clips.front().get<std::string>();
            if (first.empty()) engine::Log::warning("AudioAssistant: effect \"", name, "\" names no clip");
            // Stored even without a clip name; HasSound then answers false and Shot plays nothing.
            sounds_[*type] = SoundClip{first, nullptr};
        }
    }
    if (auto tracks = table.find("tracks"); tracks != table.end() && tracks->is_array()) {
        for (const auto& entry : *tracks) {
            const std::string name = entry.is_object() ? entry.value("name", std::string()) : std::string();
            // A track without a "clip" entry uses its own name as the clip name.
            const std::string clip = entry.is_object() ? entry.value("clip", name) : std::string();
            if (name.empty() || clip.empty()) {
                engine::Log::warning("AudioAssistant: a music track without a name or clip is skipped");
                continue;
            }
            tracks_.push_back({name, nullptr, clip});
        }
    }
}

bool AudioAssistant::LoadTable(std::string_view assetPath) {
    auto json = engine::Resources::loadJson(assetPath);
    if (!json) return false;
    LoadTable(*json);
    // True means that the asset was loaded, not that it held any sounds: a table of the wrong
    // shape is only logged.
    return true;
}

void AudioAssistant::SetSound(TYPE_SOUND type, std::vector<engine::ClipPtr> clips) {
    // An empty list leaves an entry with neither name nor clip, which silences the effect.
    sounds_[type] = SoundClip{std::string(), clips.empty() ? nullptr : std::move(clips.front())};
}

void AudioAssistant::AddTrack(MusicTrack track) { tracks_.push_back(std::move(track)); }

bool AudioAssistant::HasSound(TYPE_SOUND type) const {
    auto it = sounds_.find(type);
    // A name is enough, even if its clip has not been looked up yet.
    return it != sounds_.end() && (it->second.clip || !it->second.name.empty());
}

void AudioAssistant::InitConstant() {
    if (!engine::SceneSingleton<AudioAssistant>::claim(*this)) {
        engine::Object::destroy(&object());
        return;
    }
    // A second pass would start another MixWindow, and two routines with their own counters would
    // empty the shared buffer too often.
    if (initialised_) return;
    initialised_ = true;
    auto sources = object().getComponents<engine::AudioSource>();
    while (sources.size() < 2) sources.push_back(&object().addComponent<engine::AudioSource>());
    // The order of the sources fixes their roles: the first is music and loops, the second plays
    // effects. Sources already on the object are used before new ones are added.
    music_ = sources[0];
    sfx_ = sources[1];
    music_->setLoop(true);
    // Reads the stored volume and writes it back, so a corrected value replaces the bad one in the
    // preferences and also reaches the source.
    ChangeMusicVolume(musicVolume());
    ChangeSFXVolume(sfxVolume());
    mixBuffer().clear();
    startRoutine(MixWindow());
    quietMode_ = PlayerPrefsX::GetBool(std::string(GameString::QUIET_MODE));
    sfx_->setMute(quietMode_);
    mute_ = PlayerPrefsX::GetBool(std::string(GameString::MUSIC_MUTE));
    music_->setMute(mute_);
}

// An empty name leaves the clip null, which makes CrossFade stop after the fade-out; currentTrack_
// then still holds the last name asked for.
void AudioAssistant::PlayMusic(const std::string& trackName, float delay, float delayStartFadeOut) {
    if (!music_) return;
    engine::ClipPtr clip;
    if (!trackName.empty()) {
        std::vector<MusicTrack*> named;
        for (auto& track : tracks_) {
            if (track.name == trackName) named.push_back(&track);
        }
        if (named.empty()) {
            engine::Log::warning("AudioAssistant: no music track is called \"", trackName, "\"");
            // Returns before the running fade is stopped, so an unknown name does not disturb it.
            return;
        }
        currentTrack_ = trackName;
        MusicTrack& chosen = *named[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(named.size())))];
        // Stored in the track itself, so later requests reuse the clip.
        if (!chosen.track && !chosen.clipName.empty()) chosen.track = engine::AudioClips::get(chosen.clipName);
        clip = chosen.track;
    }
    // The newest request wins: two fades left running would fight over the volume and
    // could leave the older track playing.
    stopRoutine(fade_);
    fade_ = startRoutine(CrossFade(std::move(clip), delay, delayStartFadeOut));
}

engine::Routine AudioAssistant::MixWindow() {
    float counter = 0.f;
    for (;;) {
        // The counter reads 0.02, 0.04 and 0.06 after three frames, so the fourth check passes
        // 0.05 and clears. That frame then counts as the first of the next window.
        if (counter >= mixBufferClearDelay) {
            mixBuffer().clear();
            counter = 0.f;
        }
        counter += timeUnScaleDentaTime;
        co_await engine::Wait::nextFrame();
    }
}

// The volume is t x the music volume, so a fade over 0.3 starts the old track at 30 % and
// ends the new one with a step from 30 % to full: the game's fades have always sounded so.
engine::Routine AudioAssistant::CrossFade(engine::ClipPtr clip, float delay, float delayStartFadeOut) {
    // Here t is both the time left and the volume factor. A delay of 0.3 takes about 15 frames at
    // 0.02 a step, however long the frames are.
    float t = delay;
    if (music_->clip()) {
        while (t > 0.f) {
            // The stored volume is read again on every step, so a change made during the fade is
            // heard at once.
            music_->setVolume(t * musicVolume());
            t -= timeUnScaleDentaTime;
            co_await engine::Wait::nextFrame();
        }
    }
    // Set even when null: the source then has no clip, and the next PlayMusic skips the fade-out.
    music_->setClip(clip);
    if (!clip) {
        music_->stop();
        co_return;
    }
    co_await Yielders::Get(delayStartFadeOut);
    t = 0.f;
    if (!music_->isPlaying()) music_->play();
    while (t < delay) {
        music_->setVolume(t * musicVolume());
        t += timeUnScaleDentaTime;
        co_await engine::Wait::nextFrame();
    }
    // The loop ends just short of the full value or, with a delay of 0, never runs, so the final
    // volume is set here.
    music_->setVolume(musicVolume());
}

void AudioAssistant::MuteButton() {
    mute_ = !mute_;
    // Saved even if the source is gone; InitConstant reads it back at the next start.
    PlayerPrefsX::SetBool(std::string(GameString::MUSIC_MUTE), mute_);
    if (music_) music_->setMute(mute_);
}

void AudioAssistant::QuietButton() {
    quietMode_ = !quietMode_;
    PlayerPrefsX::SetBool(std::string(GameString::QUIET_MODE), quietMode_);
    if (sfx_) sfx_->setMute(quietMode_);
}

void AudioAssistant::ChangeMusicVolume(float volume) {
    SetMusicVolume(volume);
    // Reads the value back after storing it, so the source gets the clamped volume: 1.4 is applied
    // as 1.
    if (music_) music_->setVolume(musicVolume());
}

void AudioAssistant::ChangeSFXVolume(float volume) {
    SetSfxVolume(volume);
    if (sfx_) sfx_->setVolume(sfxVolume());
}

float AudioAssistant::musicVolume() const { return storedVolume(KEY_MUSIC_VOLUME); }

// Only stores the volume. The source follows through ChangeMusicVolume or the next step of a
// running fade.
void AudioAssistant::SetMusicVolume(float volume) {
    engine::Prefs::instance().setFloat(std::string(KEY_MUSIC_VOLUME), validVolume(volume));
}

float AudioAssistant::sfxVolume() const { return storedVolume(KEY_SFX_VOLUME); }

void AudioAssistant::SetSfxVolume(float volume) {
    engine::Prefs::instance().setFloat(std::string(KEY_SFX_VOLUME), validVolume(volume));
}

// Pauses the music source alone; effects still play, and a fade in progress is not stopped.
void AudioAssistant::Pause() {
    if (music_) music_->pause();
}

void AudioAssistant::PlayAgain() {
    if (music_) music_->unPause();
}

void AudioAssistant::onDestroy() {
    // A duplicate destroyed by InitConstant is not the live instance, so it must leave the buffer
    // of the real one alone.
    if (Instance() == this) mixBuffer().clear();
}
