/*
 * Drives the sound assistant against a device that lists the clips it is asked to play, and checks
 * effects, switches, volumes and music fades. SetUp installs the device before the world,
 * makeAssistant fills an assistant and initialises it last, and the tests then step frames and
 * read the list, the two audio sources or the store. Switches and volumes go through the save
 * fixture's store, which lets a test rebuild the world and read them back. The last test needs no
 * fixture and compares the sound table with the clip assets.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/sound/AudioAssistant.h"
#include "support/SaveFixture.h"
#include "tests/foundation/core/sound/Tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// The null device, noting every clip it is asked to play.
class RecordingDevice final : public engine::NullAudioDevice {
public:
    // Notes the name first and then lets the null device do its usual work, so callers still get
    // its voice id. A null clip is noted as an empty name instead of being dereferenced.
    engine::VoiceId play(const engine::ClipPtr& clip, const engine::VoiceParams& params) override {
        played.push_back(clip ? clip->name() : std::string());
        return NullAudioDevice::play(clip, params);
    }
    std::vector<std::string> played;
};

using sound_test::tone;

class AudioAssistantTest : public save_test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        auto owned = std::make_unique<RecordingDevice>();
        // Ownership moves to Audio on the next line, so this plain pointer is kept for reading the
        // list. It must not be used after TearDown has replaced the device.
        device = owned.get();
        engine::Audio::setDevice(std::move(owned));
        runtime = std::make_unique<engine::Runtime>();
    }
    void TearDown() override {
        // The world goes first, while the device its audio sources play through is still
        // installed.
        runtime.reset();
        engine::Audio::setDevice(nullptr);
        // The time scale is static and would otherwise leak from a test that paused the game into
        // the next one.
        engine::Time::setTimeScale(1.f);
        SaveFixture::TearDown();
    }

    // An assistant with a few short effects and two tracks, initialised.
    AudioAssistant& makeAssistant() {
        auto& object = engine::Object::create("Audio");
        // The object gets two sources, one for music and one for effects, before the assistant
        // joins it.
        object.addComponent<engine::AudioSource>();
        object.addComponent<engine::AudioSource>();
        auto& assistant = object.addComponent<AudioAssistant>();
        assistant.SetSound(TYPE_SOUND::COLLECT_COIN, {tone("coin", 0.05)});
        assistant.SetSound(TYPE_SOUND::SOUND_BUTTON, {tone("click", 0.05)});
        // An entry with an empty clip list, to set beside WIN_POP_UP, which gets no entry at all.
        // Both must stay silent.
        assistant.SetSound(TYPE_SOUND::ERROR_BUTTON, {});
        assistant.AddTrack({"music_bg", tone("bg", 10.0)});
        assistant.AddTrack({"music_ingame", tone("ingame", 10.0)});
        // Initialising comes after the effects and tracks are in place, and also after a test has
        // written to the store, so that stored volumes are picked up here.
        assistant.InitConstant();
        return assistant;
    }

    // Counts by clip name over everything played since SetUp; the names are those given to tone in
    // makeAssistant.
    int plays(const std::string& clip) const {
        return static_cast<int>(std::count(device->played.begin(), device->played.end(), clip));
    }

    // One frame of 1/60 s. The frame counts in the tests below rest on this length, so 60 calls
    // make one second.
    void frame() { runtime->stepFrame(1.0 / 60.0); }

    RecordingDevice* device = nullptr;
    std::unique_ptr<engine::Runtime> runtime;
};

// One row: effects asked for before each frame, and how often each clip sounds in all.
struct PileUpCase {
    const char* name;
    // The outer list is one entry per frame, the inner list the effects asked for before that
    // frame is stepped.
    std::vector<std::vector<TYPE_SOUND>> shotsPerFrame;
    int coins;
    int clicks;
};

class AudioPileUp : public AudioAssistantTest, public ::testing::WithParamInterface<PileUpCase> {};

// An effect that has sounded is held back for the two frames that follow and may sound again on
// the next. With a coin on each of nine frames it sounds on frames 1, 4 and 7, hence 3, while four
// frames give 2. The hold is kept per type, so a click gets through between two coins.
TEST_P(AudioPileUp, AnEffectSoundsAtMostOncePerMixingWindow) {
    makeAssistant();
    for (const auto& shots : GetParam().shotsPerFrame) {
        for (TYPE_SOUND type : shots) AudioAssistant::Shot(type);
        frame();
    }
    EXPECT_EQ(plays("coin"), GetParam().coins);
    EXPECT_EQ(plays("click"), GetParam().clicks);
}

using TS = TYPE_SOUND;
INSTANTIATE_TEST_SUITE_P(
    Rules, AudioPileUp,
    ::testing::Values(
        PileUpCase{"TwiceInOneFrame", {{TS::COLLECT_COIN, TS::COLLECT_COIN}}, 1, 0},
        PileUpCase{"ABurstOfTwenty", {std::vector<TS>(20, TS::COLLECT_COIN)}, 1, 0},
        PileUpCase{"OnEachOfThreeFrames", {{TS::COLLECT_COIN}, {TS::COLLECT_COIN}, {TS::COLLECT_COIN}}, 1, 0},
        PileUpCase{"AgainOnTheFourthFrame",
                   {{TS::COLLECT_COIN}, {TS::COLLECT_COIN}, {TS::COLLECT_COIN}, {TS::COLLECT_COIN}}, 2, 0},
        PileUpCase{"EveryFrameForNineFrames", std::vector<std::vector<TS>>(9, {TS::COLLECT_COIN}), 3, 0},
        PileUpCase{"TwoTypesDoNotBlockEachOther", {{TS::COLLECT_COIN, TS::SOUND_BUTTON, TS::COLLECT_COIN}}, 1, 1},
        PileUpCase{"ATypeWithoutClipsOrEntryIsSilent", {{TS::ERROR_BUTTON, TS::WIN_POP_UP}}, 0, 0}),
    [](const ::testing::TestParamInfo<PileUpCase>& tp) { return std::string(tp.param.name); });

TEST_F(AudioAssistantTest, NothingPlaysWithoutAnAssistant) {
    AudioAssistant::Shot(TYPE_SOUND::COLLECT_COIN);
    EXPECT_TRUE(device->played.empty());
}

TEST_F(AudioAssistantTest, ASecondAssistantDestroysItsOwnObject) {
    AudioAssistant& first = makeAssistant();
    auto& other = engine::Object::create("Audio 2");
    auto& second = other.addComponent<AudioAssistant>();
    second.InitConstant();
    // The reference is taken while the object still exists and turns false once it is destroyed. A
    // frame is stepped before the check, so the removal may be deferred to the frame's end.
    engine::Ref<engine::Object> otherRef(other);
    frame();
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(AudioAssistant::Instance(), &first);
}

// The fallback of -1 tells a switch stored as 0 from one that was never written. The key has to be
// spelled exactly as the assistant writes it.
TEST_F(AudioAssistantTest, QuietTwiceLeavesEffectsOnAndTheSwitchStoredAsZero) {
    AudioAssistant& assistant = makeAssistant();
    assistant.QuietButton();
    EXPECT_TRUE(assistant.sfx()->mute());
    EXPECT_EQ(store().getInt("quite_mod", -1), 1);
    assistant.QuietButton();
    EXPECT_FALSE(assistant.quiet_mode());
    EXPECT_FALSE(assistant.sfx()->mute());
    EXPECT_EQ(store().getInt("quite_mod", -1), 0);
}

TEST_F(AudioAssistantTest, SwitchesAndVolumesComeBackAfterTheStoreIsReopened) {
    {
        AudioAssistant& assistant = makeAssistant();
        assistant.MuteButton();
        assistant.QuietButton();
        assistant.ChangeMusicVolume(0.4f);
        assistant.ChangeSFXVolume(0.25f);
    }
    // Dropping both the world and the Prefs instance leaves nothing in memory to answer from, so
    // the values checked below must have come from the saved data.
    runtime.reset();
    engine::Prefs::resetInstance();
    runtime = std::make_unique<engine::Runtime>();
    AudioAssistant& again = makeAssistant();
    EXPECT_TRUE(again.mute());
    EXPECT_TRUE(again.music()->mute());
    EXPECT_TRUE(again.quiet_mode());
    EXPECT_TRUE(again.sfx()->mute());
    EXPECT_FLOAT_EQ(again.music()->volume(), 0.4f);
    EXPECT_FLOAT_EQ(again.sfx()->volume(), 0.25f);
}

TEST_F(AudioAssistantTest, AHandEditedVolumeIsLoggedAndCorrected) {
    // One value lies above the range and the other is not a number. NaN compares false with
    // everything, so a plain check for too low or too high would let it through. Both must end as
    // 1, and the music volume is also corrected in the store.
    store().setFloat("Music Volume", 7.5f);
    store().setFloat("SFX Volume", std::nanf(""));
    engine::LogCapture log;
    AudioAssistant& assistant = makeAssistant();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Music Volume"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "SFX Volume"));
    EXPECT_FLOAT_EQ(assistant.music()->volume(), 1.f);
    EXPECT_FLOAT_EQ(assistant.sfx()->volume(), 1.f);
    EXPECT_FLOAT_EQ(store().getFloat("Music Volume", 0.f), 1.f);
}

// With a music volume of 0.5 the fade-out starts at 0.3 x 0.5 = 0.15 and loses 0.02 x 0.5 = 0.01 a
// frame, which takes 15 steps. Float rounding can leave a tiny rest that costs one more, so 15 or
// 16 frames are accepted.
TEST_F(AudioAssistantTest, MusicFadesOutByFixedStepsThenFadesTheNewTrackIn) {
    AudioAssistant& assistant = makeAssistant();
    assistant.ChangeMusicVolume(0.5f);
    assistant.PlayMusic("music_bg", 0.3f, 0.f);
    // Twenty frames let the first fade-in finish, so the second request starts from a settled
    // volume.
    for (int i = 0; i < 20; ++i) frame();
    ASSERT_EQ(assistant.music()->clip()->name(), "bg");
    ASSERT_TRUE(assistant.music()->isPlaying());
    EXPECT_FLOAT_EQ(assistant.music()->volume(), 0.5f);

    assistant.PlayMusic("music_ingame", 0.3f, 0.f);
    // Fade-out: from 0.3 x the music volume down by 0.02 x volume a frame, on the old clip.
    EXPECT_NEAR(assistant.music()->volume(), 0.3f * 0.5f, 1e-6);
    int fadeOutFrames = 0;
    float last = assistant.music()->volume();
    // The old clip stays on the source for the whole fade-out, so the change of clip marks its
    // end. The volume may not rise on the way, apart from a small rounding allowance, and the
    // limit of 20 frames keeps a stuck fade from looping for good.
    while (assistant.music()->clip()->name() == "bg") {
        frame();
        ASSERT_LE(assistant.music()->volume(), last + 1e-6f);
        last = assistant.music()->volume();
        ASSERT_LT(++fadeOutFrames, 20);
    }
    EXPECT_GE(fadeOutFrames, 15);
    EXPECT_LE(fadeOutFrames, 16);
    // Fade-in on the new clip, from 0, then a step to the full music volume.
    EXPECT_EQ(assistant.currentTrack(), "music_ingame");
    std::vector<float> volumes;
    for (int i = 0; i < 20; ++i) {
        frame();
        volumes.push_back(assistant.music()->volume());
    }
    EXPECT_TRUE(assistant.music()->isPlaying());
    EXPECT_FLOAT_EQ(volumes.back(), 0.5f);
    // The last sample is left out because the line above has pinned it to the full volume. The
    // earlier ones must not overshoot it.
    EXPECT_LE(*std::max_element(volumes.begin(), volumes.end() - 1), 0.5f);
}

// An empty name is a request for silence: the source stops and loses its clip, yet currentTrack
// still reports the last real track.
TEST_F(AudioAssistantTest, AnEmptyNameFadesOutAndStopsAndKeepsTheTrackName) {
    AudioAssistant& assistant = makeAssistant();
    assistant.PlayMusic("music_bg", 0.3f, 0.f);
    for (int i = 0; i < 20; ++i) frame();
    assistant.PlayMusic("", 0.3f, 0.f);
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_FALSE(assistant.music()->isPlaying());
    EXPECT_EQ(assistant.music()->clip(), nullptr);
    EXPECT_EQ(assistant.currentTrack(), "music_bg");
}

TEST_F(AudioAssistantTest, AnUnknownTrackIsLoggedAndTheMusicGoesOn) {
    AudioAssistant& assistant = makeAssistant();
    assistant.PlayMusic("music_bg", 0.3f, 0.f);
    for (int i = 0; i < 20; ++i) frame();
    engine::LogCapture log;
    // The name is not among the tracks added in makeAssistant. The request must leave a warning
    // that holds the name and must not disturb the music already playing.
    assistant.PlayMusic("music_boss", 0.3f, 0.f);
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "music_boss"));
    EXPECT_TRUE(assistant.music()->isPlaying());
    EXPECT_EQ(assistant.currentTrack(), "music_bg");
}

// The third argument is a hold of one second between the fade-out and the start of the new clip.
// After 120 frames at scale 0 the clip has been swapped but is silent, so the fade counts frames
// while the hold counts game time. The 90 frames at normal speed are 1.5 s, enough for the hold
// and the short fade-in.
TEST_F(AudioAssistantTest, AtTimeScaleZeroTheFadeOutRunsButTheHoldWaitsForTheGame) {
    AudioAssistant& assistant = makeAssistant();
    assistant.PlayMusic("music_bg", 0.3f, 0.f);
    for (int i = 0; i < 20; ++i) frame();
    engine::Time::setTimeScale(0.f);
    assistant.PlayMusic("music_ingame", 0.3f, 1.f);
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(assistant.music()->clip()->name(), "ingame");
    EXPECT_FALSE(assistant.music()->isPlaying());
    engine::Time::setTimeScale(1.f);
    for (int i = 0; i < 90; ++i) frame();
    EXPECT_TRUE(assistant.music()->isPlaying());
    EXPECT_FLOAT_EQ(assistant.music()->volume(), 1.f);
}

// The first request has a hold of 6 s and is overtaken after half a second. The 10 s that follow
// outlast that hold, so a first request that was still alive would show up as the wrong clip.
TEST_F(AudioAssistantTest, TheLatestMusicRequestWins) {
    AudioAssistant& assistant = makeAssistant();
    assistant.PlayMusic("music_ingame", 2.f, 6.f);
    for (int i = 0; i < 30; ++i) frame();
    assistant.PlayMusic("music_bg", 0.3f, 0.f);
    for (int i = 0; i < 60 * 10; ++i) frame();
    EXPECT_EQ(assistant.music()->clip()->name(), "bg");
    EXPECT_EQ(assistant.currentTrack(), "music_bg");
}

// The shipped table: every effect the game plays has a clip that exists in the assets.
TEST(AudioTable, EveryEffectAndTrackHasAClip) {
    auto table = engine::Resources::loadJson("sounds/effects");
    ASSERT_TRUE(table);
    const auto& effects = (*table)["effects"];
    for (const auto& [type, name] : EnumNames<TYPE_SOUND>::entries) {
        // NONE stands for no effect and needs no entry in the table.
        if (type == TYPE_SOUND::NONE) continue;
        // An assertion, so that a missing name ends the test before the lookup below uses it.
        ASSERT_TRUE(effects.contains(std::string(name))) << name;
        for (const auto& clip : effects[std::string(name)]) {
            EXPECT_TRUE(engine::AudioClips::exists(clip.get<std::string>())) << name << " -> " << clip;
        }
    }
    for (const auto& track : (*table)["tracks"]) {
        EXPECT_TRUE(engine::AudioClips::exists(track["clip"].get<std::string>())) << track;
    }
}

} // namespace
