/*
 * Drives one main voice and a list of one-shot voices on the shared audio device, holding only
 * their handles and asking the device which are still alive. A voice that ends by itself leaves
 * its handle behind, so the main one is read through hasVoice(), and the list is pruned when a
 * one-shot starts or the volume or mute changes. A position set while no main voice is active
 * waits in pendingTime_ for the next play().
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <algorithm>

namespace engine {

void AudioSource::setClip(ClipPtr clip) {
    if (clip == clip_) return;
    // Also drops a pending start time, which was clamped to the old clip's length.
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setClip(std::string_view name) { setClip(name.empty() ? nullptr : AudioClips::get(name)); }

double AudioSource::clipLength() const { return clip_ ? clip_->length() : 0.0; }

void AudioSource::play() {
    if (!canPlay("play")) return;
    AudioDevice& device = Audio::device();
    device.stop(voice_);
    voice_ = kNoVoice;
    paused_ = false;
    if (!clip_) return;
    Audio::ensureUpkeep();
    // A muted source starts at volume 0 rather than not at all, so its position moves on and
    // unmuting joins the clip midway. The device may answer kNoVoice, which then reads as stopped.
    voice_ = device.play(clip_, {.volume = voiceVolume(1.f), .loop = loop_, .startAt = pendingTime_});
    pendingTime_ = 0.0;
}

void AudioSource::stop() {
    Audio::device().stop(voice_);
    voice_ = kNoVoice;
    paused_ = false;
    pendingTime_ = 0.0;
}

void AudioSource::pause() {
    AudioDevice& device = Audio::device();
    // The flag follows the main voice only; one-shots are paused below whether or not the main
    // clip is playing.
    if (hasVoice()) paused_ = true;
    device.setPaused(voice_, true);
    for (const auto& shot : oneShots_) device.setPaused(shot.voice, true);
}

void AudioSource::unPause() {
    AudioDevice& device = Audio::device();
    paused_ = false;
    device.setPaused(voice_, false);
    for (const auto& shot : oneShots_) device.setPaused(shot.voice, false);
}

bool AudioSource::isPlaying() const { return hasVoice() && !paused_; }

void AudioSource::setVolume(float volume) {
    volume_ = math::clamp01(volume);
    applyVolumes();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyVolumes();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    Audio::device().setLoop(voice_, loop);
}

double AudioSource::time() const { return hasVoice() ? Audio::device().position(voice_) : pendingTime_; }

void AudioSource::setTime(double seconds) {
    // Without a clip, or with one of unknown length, the length is 0 and the time becomes 0.
    seconds = std::clamp(seconds, 0.0, clipLength());
    if (!hasVoice()) {
        pendingTime_ = seconds;
        return;
    }
    // Mixers cannot seek a playing voice; start it again from there.
    bool wasPaused = paused_;
    // play() takes its start from pendingTime_ and clears paused_, so the time is set before it
    // and the pause put back after it.
    pendingTime_ = seconds;
    play();
    if (wasPaused) pause();
}

void AudioSource::playOneShot(const ClipPtr& clip, float volumeScale) {
    if (!canPlay("play a one-shot")) return;
    if (!clip) {
        Log::warning("audio source on '", object().name(), "': one-shot without a clip");
        return;
    }
    pruneOneShots();
    Audio::ensureUpkeep();
    // Kept with the voice and not capped, so later volume changes can reapply it: a scale of 1.5
    // gives 0.75 at volume 0.5, and at volume 0.8 the product 1.2 is clamped to 1.
    float scale = std::max(0.f, volumeScale);
    VoiceId voice = Audio::device().play(clip, {.volume = voiceVolume(scale)});
    if (voice != kNoVoice) oneShots_.push_back({voice, scale});
}

void AudioSource::playOneShot(std::string_view name, float volumeScale) {
    playOneShot(AudioClips::get(name), volumeScale);
}

// Asks the device about each handle, since the list may still hold voices that ended after the
// last pruning.
std::size_t AudioSource::activeOneShots() const {
    const AudioDevice& device = Audio::device();
    return static_cast<std::size_t>(
        std::count_if(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return device.isActive(s.voice); }));
}

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() { stop(); }

bool AudioSource::hasVoice() const { return Audio::device().isActive(voice_); }

bool AudioSource::canPlay(const char* what) const {
    if (enabled() && object().activeInHierarchy()) return true;
    Log::warning("audio source on '", object().name(), "' cannot ", what, " while disabled or inactive");
    return false;
}

float AudioSource::voiceVolume(float scale) const { return mute_ ? 0.f : math::clamp01(volume_ * scale); }

void AudioSource::applyVolumes() {
    AudioDevice& device = Audio::device();
    device.setVolume(voice_, voiceVolume(1.f));
    pruneOneShots();
    for (const auto& shot : oneShots_) device.setVolume(shot.voice, voiceVolume(shot.scale));
}

void AudioSource::pruneOneShots() {
    const AudioDevice& device = Audio::device();
    std::erase_if(oneShots_, [&](const OneShot& s) { return !device.isActive(s.voice); });
}

} // namespace engine
