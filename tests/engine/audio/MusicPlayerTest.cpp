/*
 * Checks the MusicPlayer that Audio::music() hands out: changing tracks with and without a fade,
 * volume, mute, pause and tracks that end or don't exist. The player holds one current track, and
 * during a cross-fade the old one goes on as a second voice until it reaches zero. Tests step
 * frames of 0.05 s and compare the player's own view with the voices on the null device.
 */
#include "AudioFixture.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using audio_test::AudioTest;
using audio_test::tone;
using engine::Audio;
using engine::AudioClips;
using engine::LogCapture;
using engine::LogLevel;
using engine::MusicPlayer;

namespace {

class MusicTest : public AudioTest {
protected:
    MusicTest() {
        // Added after the base class has emptied the registry, so these names resolve without
        // files.
        AudioClips::add(tone("music_bg", 4.0));
        AudioClips::add(tone("music_ingame", 4.0));
    }
    MusicPlayer& music = Audio::music();
};

// Halfway through the 0.5 s fade, after five frames, the new track is at 0.6 * 0.5 = 0.3 and the
// old one at 0.8 * 0.5 = 0.4. A time scale of 0 must not hold the fade up.
TEST_F(MusicTest, CrossFadeReachesTheTargetOnUnscaledTimeWhilePaused) {
    music.play("music_bg", 0.8f);
    frames(2);
    engine::Time::setTimeScale(0.f);
    music.play("music_ingame", 0.6f, true, 0.5f);
    EXPECT_EQ(music.currentTrack(), "music_ingame");
    EXPECT_FLOAT_EQ(voiceOf("music_ingame")->volume, 0.f);

    frames(5);
    EXPECT_NEAR(voiceOf("music_ingame")->volume, 0.3f, 1e-4);
    EXPECT_NEAR(voiceOf("music_bg")->volume, 0.4f, 1e-4);
    EXPECT_NEAR(music.currentVolume(), 0.3f, 1e-4);

    frames(5);
    EXPECT_FLOAT_EQ(voiceOf("music_ingame")->volume, 0.6f);
    EXPECT_FLOAT_EQ(music.currentVolume(), 0.6f);
    EXPECT_EQ(voiceOf("music_bg"), nullptr) << "the old track stops once faded out";
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(MusicTest, WithoutFadeTheChangeIsImmediate) {
    music.play("music_bg", 0.5f);
    music.play("music_ingame", 0.7f);
    EXPECT_EQ(voiceOf("music_bg"), nullptr);
    EXPECT_FLOAT_EQ(voiceOf("music_ingame")->volume, 0.7f);
    EXPECT_TRUE(voiceOf("music_ingame")->loop);
}

// Asking for the current track again only fades its volume, here from 0.5 to 1 in four frames. The
// position of 0.2 s from before the call is kept.
TEST_F(MusicTest, SameTrackAgainKeepsPlayingAtTheNewVolume) {
    music.play("music_bg", 0.5f);
    frames(4);
    music.play("music_bg", 1.f, true, 0.2f);
    EXPECT_EQ(device->activeVoices(), 1u);
    EXPECT_NEAR(voiceOf("music_bg")->position, 0.2, 1e-6) << "not restarted";
    frames(4);
    EXPECT_FLOAT_EQ(voiceOf("music_bg")->volume, 1.f);
}

TEST_F(MusicTest, EmptyNameOrStopFadesOutAndClearsTheTrack) {
    music.play("music_bg", 0.5f);
    music.play("", 0.f, true, 0.1f);
    // The track name is cleared at once, although the voice needs two more frames to fade out.
    EXPECT_EQ(music.currentTrack(), "");
    EXPECT_FALSE(music.isPlaying());
    EXPECT_NE(voiceOf("music_bg"), nullptr) << "still fading";
    frames(2);
    EXPECT_EQ(device->activeVoices(), 0u);

    music.play("music_ingame");
    music.stop();
    EXPECT_EQ(device->activeVoices(), 0u);
}

TEST_F(MusicTest, MuteSilencesWithoutLosingTheVolume) {
    music.play("music_bg", 0.4f);
    music.setMuted(true);
    EXPECT_FLOAT_EQ(voiceOf("music_bg")->volume, 0.f);
    music.play("music_ingame", 0.4f, true, 0.2f);
    frames(4);
    EXPECT_FLOAT_EQ(voiceOf("music_ingame")->volume, 0.f);
    // The player reports the volume it would have without the mute, and the fade runs on while
    // muted.
    EXPECT_FLOAT_EQ(music.currentVolume(), 0.4f);
    music.setMuted(false);
    EXPECT_FLOAT_EQ(voiceOf("music_ingame")->volume, 0.4f);
    music.setVolume(0.9f);
    EXPECT_FLOAT_EQ(voiceOf("music_ingame")->volume, 0.9f);
}

// Two frames are half of the 0.2 s fade, so both the volume of 0.5 and the position of 0.1 s have
// to survive the ten paused frames.
TEST_F(MusicTest, PauseHoldsTrackAndFade) {
    music.play("music_bg", 1.f, true, 0.2f);
    frames(2);
    music.setPaused(true);
    frames(10);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_NEAR(voiceOf("music_bg")->position, 0.1, 1e-6);
    EXPECT_NEAR(music.currentVolume(), 0.5f, 1e-4);
    music.setPaused(false);
    frames(2);
    EXPECT_FLOAT_EQ(music.currentVolume(), 1.f);
}

TEST_F(MusicTest, UnknownTrackWarnsOnceAndPlaysNothing) {
    LogCapture log;
    music.play("music_nowhere");
    music.play("music_nowhere");
    EXPECT_FALSE(music.isPlaying());
    // The requested name is kept as the current track even though nothing plays.
    EXPECT_EQ(music.currentTrack(), "music_nowhere");
    EXPECT_EQ(device->activeVoices(), 0u);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

TEST_F(MusicTest, ATrackThatDoesNotLoopEnds) {
    AudioClips::add(tone("jingle", 0.2));
    music.play("jingle", 1.f, false);
    frames(4);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(device->activeVoices(), 0u);
}

} // namespace
