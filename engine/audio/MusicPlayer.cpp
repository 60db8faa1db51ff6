/*
 * Cross-fades tracks by giving each its own voice and a linear volume ramp. play() hands the old
 * track to stop(), which moves it to fadingOut_ with a ramp down to 0, and then fills current_
 * with the new one. advance() steps the ramps and stops and drops each outgoing track at its end.
 * Levels are worked out without regard to mute, which changes only what the device is sent.
 */
#include "engine/audio/MusicPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

float MusicPlayer::Track::level() const {
    // A fade of 0 never counts as fading, so the division below cannot meet a zero. Going from 0
    // to 0.8 over 2 s, the level after 0.5 s is 0.2.
    if (!fading()) return to;
    return math::lerp(from, to, static_cast<float>(elapsed / fade));
}

void MusicPlayer::Track::retarget(float target, double seconds) {
    // Read before the ramp is overwritten, so a fade turned around midway goes on from the present
    // level without a jump.
    from = level();
    to = target;
    fade = std::max(0.0, seconds);
    elapsed = 0.0;
}

MusicPlayer::~MusicPlayer() {
    AudioDevice& device = Audio::device();
    device.stop(current_.voice);
    for (const auto& t : fadingOut_) device.stop(t.voice);
}

void MusicPlayer::play(std::string_view name, float volume, bool loop, float fadeSeconds) {
    if (name.empty()) {
        stop(fadeSeconds);
        return;
    }
    Audio::ensureUpkeep();
    AudioDevice& device = Audio::device();
    volume = math::clamp01(volume);
    // The voice must be active too: a track that has ended keeps its name, and asking for it again
    // starts it afresh.
    if (name == current_.name && device.isActive(current_.voice)) {
        current_.retarget(volume, fadeSeconds);
        device.setLoop(current_.voice, loop);
        apply(current_);
        return;
    }
    stop(fadeSeconds);
    current_ = Track{};
    current_.name = std::string(name);
    current_.from = fadeSeconds > 0.f ? 0.f : volume;
    current_.to = volume;
    current_.fade = std::max(0.f, fadeSeconds);
    current_.voice = device.play(AudioClips::get(name), {.volume = muted_ ? 0.f : current_.level(), .loop = loop});
    // A track asked for while paused gets its voice now but is held until setPaused(false).
    if (paused_) device.setPaused(current_.voice, true);
}

void MusicPlayer::stop(float fadeSeconds) {
    if (current_.voice != kNoVoice) {
        if (fadeSeconds > 0.f && Audio::device().isActive(current_.voice)) {
            current_.retarget(0.f, fadeSeconds);
            fadingOut_.push_back(current_);
        } else {
            Audio::device().stop(current_.voice);
        }
    }
    current_ = Track{};
}

void MusicPlayer::setPaused(bool paused) {
    paused_ = paused;
    AudioDevice& device = Audio::device();
    device.setPaused(current_.voice, paused);
    for (const auto& t : fadingOut_) device.setPaused(t.voice, paused);
}

bool MusicPlayer::isPlaying() const {
    return !paused_ && Audio::device().isActive(current_.voice);
}

void MusicPlayer::setVolume(float volume) {
    volume = math::clamp01(volume);
    // During a fade only the end point moves, and the level follows at once: halfway from 0 to 1,
    // a new volume of 0.4 takes it from 0.5 to 0.2.
    if (current_.fading()) {
        current_.to = volume;
    } else {
        current_.from = current_.to = volume;
    }
    apply(current_);
}

void MusicPlayer::setMuted(bool muted) {
    muted_ = muted;
    apply(current_);
    for (const auto& t : fadingOut_) apply(t);
}

void MusicPlayer::apply(const Track& track) const {
    Audio::device().setVolume(track.voice, muted_ ? 0.f : track.level());
}

void MusicPlayer::advance(double unscaledSeconds) {
    if (paused_) return;
    if (current_.fading()) {
        // Capping at fade makes the last step land on the target; it is still applied, as fading()
        // was tested before the step.
        current_.elapsed = std::min(current_.fade, current_.elapsed + unscaledSeconds);
        apply(current_);
    }
    AudioDevice& device = Audio::device();
    // The index moves on only past a kept track, since erasing shifts the next one into its place.
    for (std::size_t i = 0; i < fadingOut_.size();) {
        Track& t = fadingOut_[i];
        t.elapsed = std::min(t.fade, t.elapsed + unscaledSeconds);
        if (t.fading() && device.isActive(t.voice)) {
            apply(t);
            ++i;
        } else {
            device.stop(t.voice);
            fadingOut_.erase(fadingOut_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

} // namespace engine
