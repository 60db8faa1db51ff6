/*
 * Steps through a playlist by counting down the length of the current track and asking
 * AudioAssistant to fade to the next. Every change of playlist track goes through PlayIndex, which
 * sets the index, tells the listeners and restarts the countdown. The isPlaying_ flag gates only
 * the countdown, so NextTrack and PrevTrack work while it is off.
 */
#include "foundation/core/sound/MusicController.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/core/helpers/CoroutineUtil.h"
#include "foundation/core/sound/AudioAssistant.h"

#include <algorithm>

void MusicController::Init() {
    // One of the first two tracks; a playlist of one has only the first.
    const int starts = std::min(2, static_cast<int>(listMusicPlay.size()));
    // Nothing is played here. The first countdown moves on by one, so a start at 0 in a list of
    // three is heard as track 1.
    currentIndexTrack_ = starts > 0 ? engine::Random::range(0, starts) : 0;
    isPlaying_ = true;
    CoroutineUtil::After(*this, kSecondStartSeconds, [this] { isPlaying_ = true; });
    songTimeCounter_ = kFirstCountSeconds;
}

void MusicController::update() { UpdateFrame(); }

void MusicController::UpdateFrame() {
    if (!isPlaying_ || listMusicPlay.empty()) return;
    // Unscaled time keeps the count running when the game slows or stops its time scale.
    songTimeCounter_ -= engine::Time::unscaledDeltaTime();
    if (songTimeCounter_ > 0.f) return;
    PlayIndex(Wrap(currentIndexTrack_ + 1));
}

void MusicController::NextTrack() {
    if (!listMusicPlay.empty()) PlayIndex(Wrap(currentIndexTrack_ + 1));
}

void MusicController::PrevTrack() {
    if (!listMusicPlay.empty()) PlayIndex(Wrap(currentIndexTrack_ - 1));
}

void MusicController::StartBossFight() {
    // Stops the countdown, or the playlist would fade over the boss track when the current song's
    // time ran out.
    isPlaying_ = false;
    if (AudioAssistant* audio = AudioAssistant::Instance()) {
        audio->PlayMusic(stringMusicBossFight, kBossFadeDelay, kBossHoldSeconds);
    }
}

void MusicController::EndBossFight() {
    if (listMusicPlay.empty()) return;
    // The playlist carries on from the track it left, counting again.
    isPlaying_ = true;
    // The index is unchanged, but the track is requested anew and OnSongChange fires again.
    PlayIndex(Wrap(currentIndexTrack_));
}

void MusicController::Pause() {
    isPlaying_ = false;
    if (AudioAssistant* audio = AudioAssistant::Instance()) audio->Pause();
}

void MusicController::Play() {
    isPlaying_ = true;
    if (AudioAssistant* audio = AudioAssistant::Instance()) audio->PlayAgain();
}

// Needs an index inside the list; the callers rule out an empty list and pass the index through
// Wrap.
void MusicController::PlayIndex(int index) {
    currentIndexTrack_ = index;
    const std::string& name = listMusicPlay[static_cast<std::size_t>(index)];
    if (AudioAssistant* audio = AudioAssistant::Instance()) audio->PlayMusic(name, kFadeDelay, 0.f);
    OnSongChange(index);
    songTimeCounter_ = TrackLength(name);
    if (songTimeCounter_ <= 0.f) {
        // Without a length the playlist would change track every frame.
        engine::Log::warning("MusicController: \"", name, "\" has no clip of known length; the playlist stops here");
        isPlaying_ = false;
    }
}

// The length of the track the name stands for in the assistant's list (the first of that name).
float MusicController::TrackLength(const std::string& name) const {
    const AudioAssistant* audio = AudioAssistant::Instance();
    // A length of 0 makes PlayIndex stop the countdown.
    if (!audio) return 0.f;
    for (const MusicTrack& track : audio->Tracks()) {
        if (track.name != name) continue;
        engine::ClipPtr clip = track.track;
        if (!clip && !track.clipName.empty()) clip = engine::AudioClips::get(track.clipName);
        return clip ? static_cast<float>(clip->length()) : 0.f;
    }
    return 0.f;
}

int MusicController::Wrap(int index) const {
    const int count = static_cast<int>(listMusicPlay.size());
    // In C++ the remainder of a negative number is negative, so count is added: with three tracks,
    // -1 gives -1, then 2. An empty list would divide by zero.
    return ((index % count) + count) % count;
}
