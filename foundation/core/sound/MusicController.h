#pragma once

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

// A playlist over AudioAssistant: plays the named tracks one after another, each for the
// length of its clip counted on unscaled time, and a boss track in between. The game does
// not place one; a scene that wants a playlist adds it and calls Init.
class MusicController final : public engine::Component {
public:
    // Each fade of the playlist; the boss track fades for longer and waits before it comes in.
    static constexpr float kFadeDelay = 0.3f;
    static constexpr float kBossFadeDelay = 2.f;
    static constexpr float kBossHoldSeconds = 6.f;
    // When Init marks the playlist playing a second time (scaled seconds) and when the
    // first change of track comes.
    static constexpr float kSecondStartSeconds = 1.833f;
    static constexpr float kFirstCountSeconds = 0.2f;

    // Track names of the assistant's track list, in playing order.
    std::vector<std::string> listMusicPlay;
    std::string stringMusicBossFight;
    // Told the index of every track the playlist starts.
    engine::Multicast<void(int)> OnSongChange;

    // Starts at index 0 or 1 (0 for a playlist of one), playing; the first change of track
    // comes after kFirstCountSeconds.
    void Init();
    // Counts the current track down on unscaled time and plays the next one when it ends.
    void UpdateFrame();
    void NextTrack();
    void PrevTrack();
    // The boss track holds the playlist until EndBossFight brings back the current track.
    void StartBossFight();
    void EndBossFight();
    void Pause();
    void Play();

    int currentIndexTrack() const { return currentIndexTrack_; }
    bool isPlaying() const { return isPlaying_; }
    float songTimeCounter() const { return songTimeCounter_; }

    void update() override;

private:
    void PlayIndex(int index);
    float TrackLength(const std::string& name) const;
    int Wrap(int index) const;

    int currentIndexTrack_ = 0;
    bool isPlaying_ = false;
    float songTimeCounter_ = 0.f;
};
