/*
 * Runs a playlist on top of the sound assistant and checks when it changes track and which track
 * comes next. The fixture's listener notes each song change with a clock that seconds moves along
 * with the world, so the tests can compare changes with the lengths of the clips. Time scale does
 * not touch that clock. Tests fill the list of names first and then call Init, which picks a start
 * track and begins the count.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "foundation/core/sound/MusicController.h"
#include "tests/foundation/core/sound/Tone.h"
#include "support/SaveFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using sound_test::tone;

// An assistant with three tracks (one second, half a second, a boss track) and a playlist
// that notes every change with the unscaled time it came at.
class MusicControllerTest : public save_test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        engine::Audio::setDevice(std::make_unique<engine::NullAudioDevice>());
        runtime = std::make_unique<engine::Runtime>();
        auto& object = engine::Object::create("Audio");
        object.addComponent<engine::AudioSource>();
        object.addComponent<engine::AudioSource>();
        assistant = &object.addComponent<AudioAssistant>();
        assistant->AddTrack({"calm", tone("calm", 1.0)});
        assistant->AddTrack({"brisk", tone("brisk", 0.5)});
        assistant->AddTrack({"boss", tone("boss", 3.0)});
        assistant->InitConstant();
        playlist = &engine::Object::create("Playlist").addComponent<MusicController>();
        // Added before a test calls Init, so the very first change is noted as well.
        playlist->OnSongChange.add(this, [this](int index) { changes.push_back({index, clock}); });
    }
    void TearDown() override {
        // The world goes before the device, and with it the playlist whose listener refers to this
        // fixture.
        runtime.reset();
        engine::Audio::setDevice(nullptr);
        engine::Time::setTimeScale(1.f);
        SaveFixture::TearDown();
    }

    // The small allowance keeps a rounding error in the summed time from adding an extra frame, so
    // 0.5 s stays at 50 frames.
    void seconds(double s) {
        for (double t = 0; t < s - 1e-9; t += kFrame) {
            runtime->stepFrame(kFrame);
            clock += kFrame;
        }
    }

    struct Change {
        int index;
        // Seconds on the fixture's clock before the current frame is added, so it can lag the
        // world by one frame.
        double at;
    };
    static constexpr double kFrame = 0.01;
    std::unique_ptr<engine::Runtime> runtime;
    AudioAssistant* assistant = nullptr;
    MusicController* playlist = nullptr;
    std::vector<Change> changes;
    double clock = 0;
};

// Each track plays for its own clip's length, the list wraps, and the count goes on while
// the game is paused.
TEST_F(MusicControllerTest, EachTrackPlaysForItsLengthAndTheListWraps) {
    engine::Time::setTimeScale(0.f);
    playlist->listMusicPlay = {"calm", "brisk"};
    // A fixed seed makes the random start repeatable. The test still accepts either start and
    // works out the rest from it.
    engine::Random::seed(3);
    playlist->Init();
    const int start = playlist->currentIndexTrack();
    ASSERT_TRUE(start == 0 || start == 1);
    seconds(0.2 + 1.0 + 0.5 + 1.0 + 0.5 + 0.05);

    ASSERT_GE(changes.size(), 4u);
    // The first change comes after the fixed first count, and each later one after the length of
    // the track just begun. From start 0 the indices run 1, 0, 1, 0, at gaps of 0.5, 1.0 and 0.5 s
    // after the first.
    double expected = MusicController::kFirstCountSeconds;
    int index = start;
    for (std::size_t i = 0; i < 4; ++i) {
        index = (index + 1) % 2;
        EXPECT_EQ(changes[i].index, index) << i;
        EXPECT_NEAR(changes[i].at, expected, 2 * kFrame) << i;
        expected += index == 0 ? 1.0 : 0.5;
    }
    EXPECT_EQ(assistant->currentTrack(), playlist->listMusicPlay[static_cast<std::size_t>(changes.back().index)]);
}

TEST_F(MusicControllerTest, APlaylistOfOneStartsAndStaysOnItsTrack) {
    playlist->listMusicPlay = {"calm"};
    // Several seeds, because the start is random and a list of one must give index 0 for each of
    // them.
    for (std::uint32_t seed = 0; seed < 8; ++seed) {
        engine::Random::seed(seed);
        playlist->Init();
        EXPECT_EQ(playlist->currentIndexTrack(), 0);
    }
    seconds(2.5);
    ASSERT_FALSE(changes.empty());
    for (const Change& change : changes) EXPECT_EQ(change.index, 0);
}

TEST_F(MusicControllerTest, TheBossTrackHoldsThePlaylistUntilTheFightEnds) {
    playlist->listMusicPlay = {"calm", "brisk"};
    playlist->stringMusicBossFight = "boss";
    playlist->Init();
    seconds(2.0);  // past Init's second start
    const int playing = playlist->currentIndexTrack();
    playlist->StartBossFight();
    const std::size_t before = changes.size();
    // Four times the length of the boss clip, so neither its end nor the playlist's own count may
    // cause a change.
    seconds(12.0);
    EXPECT_EQ(changes.size(), before);
    EXPECT_EQ(assistant->currentTrack(), "boss");
    ASSERT_NE(assistant->music()->clip(), nullptr);
    EXPECT_EQ(assistant->music()->clip()->name(), "boss");

    playlist->EndBossFight();
    // Ending the fight reports one change at once, without a frame, and returns to the index that
    // was playing before.
    ASSERT_EQ(changes.size(), before + 1);
    EXPECT_EQ(changes.back().index, playing);
    seconds(1.5);
    EXPECT_GT(changes.size(), before + 1) << "the playlist counts again after the fight";
}

TEST_F(MusicControllerTest, PauseHoldsTheCountAndPlayResumesIt) {
    playlist->listMusicPlay = {"calm", "brisk"};
    playlist->Init();
    seconds(2.0);
    const std::size_t before = changes.size();
    playlist->Pause();
    seconds(3.0);
    EXPECT_EQ(changes.size(), before);
    playlist->Play();
    // Longer than the longest track of 1 s, so whichever one was paused, its count must run out in
    // this time.
    seconds(1.1);
    EXPECT_GT(changes.size(), before);
}

TEST_F(MusicControllerTest, ANameWithoutATrackStopsThePlaylistInsteadOfSpinning) {
    playlist->listMusicPlay = {"missing"};
    engine::LogCapture log;
    playlist->Init();
    seconds(1.0);
    // A name without a track has no length to wait for. The playlist reports it once, warns and
    // stops, where going on would change track again and again.
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_FALSE(playlist->isPlaying());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "missing"));
}

} // namespace
