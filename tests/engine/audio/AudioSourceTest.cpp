/*
 * Checks how an AudioSource starts, pauses, mutes and ends its voices, seen both through the
 * source and through the null device. A source has one main clip, controlled by play(), stop() and
 * setTime(), and any number of one-shots that run out by themselves. Time moves in frames of 0.05
 * s, so the expected positions are frame counts times 0.05. The last test builds its own runtime,
 * because it has to watch the runtime end while the device lives on.
 */
#include "AudioFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <functional>

using audio_test::AudioTest;
using audio_test::tone;
using engine::AudioSource;
using engine::LogCapture;
using engine::LogLevel;
using engine::Object;

namespace {

// The base class has already set up the runtime and device when these members are created. The
// object must stay declared before the source that is added to it.
class AudioSourceTest : public AudioTest {
protected:
    Object& object = Object::create("speaker");
    AudioSource& source = object.addComponent<AudioSource>();
};

TEST_F(AudioSourceTest, OneShotsOverlapAndEachEndsAfterItsLength) {
    const double lengths[] = {0.1, 0.25, 0.5};
    for (double length : lengths) source.playOneShot(tone("shot" + std::to_string(length), length));
    EXPECT_EQ(source.activeOneShots(), 3u);
    for (int frame = 1; frame <= 12; ++frame) {
        frames(1);
        const double elapsed = frame * kFrame;
        std::size_t expected = 0;
        // A shot counts as ended in the frame that reaches its length: the 0.1 s one after frame
        // 2, the 0.25 s one after frame 5. The small margin absorbs rounding in the product of
        // frame and kFrame.
        for (double length : lengths) expected += elapsed < length - 1e-9 ? 1 : 0;
        EXPECT_EQ(source.activeOneShots(), expected) << "after " << elapsed << " s";
    }
    EXPECT_EQ(device->activeVoices(), 0u);
}

TEST_F(AudioSourceTest, SameClipAsOneShotTwiceGivesTwoVoices) {
    auto clip = tone("coin", 0.2);
    source.playOneShot(clip);
    frames(2);
    source.playOneShot(clip, 0.5f);
    EXPECT_EQ(device->activeVoices(), 2u);
    frames(2);
    EXPECT_EQ(source.activeOneShots(), 1u) << "the first ended after 0.2 s, the second has 0.1 s left";
    frames(2);
    EXPECT_EQ(source.activeOneShots(), 0u);
}

// Five frames reach 0.25 s and the sixth ends the clip at 0.3 s, which also sets the time back to
// 0. When looping, the time wraps instead.
TEST_F(AudioSourceTest, MainClipEndsAfterItsLengthUnlessLooping) {
    source.setClip(tone("main", 0.3));
    source.play();
    frames(5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.25, 1e-6);
    frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);

    source.setLoop(true);
    source.play();
    frames(8);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1, 1e-6) << "0.4 s into a 0.3 s loop";
}

TEST_F(AudioSourceTest, StopOnlyStopsTheMainVoice) {
    source.setClip(tone("music", 2.0));
    source.setLoop(true);
    source.play();
    source.playOneShot(tone("a", 0.3));
    source.playOneShot(tone("b", 0.3));
    frames(1);
    ASSERT_EQ(device->activeVoices(), 3u);

    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.activeOneShots(), 2u);
    EXPECT_EQ(voiceOf("music"), nullptr);
    // With the frame above this makes 0.35 s, enough for the 0.3 s shots to run out.
    frames(6);
    EXPECT_EQ(device->activeVoices(), 0u);
}

TEST_F(AudioSourceTest, PlayRestartsTheMainClip) {
    source.setClip(tone("main", 1.0));
    source.play();
    frames(4);
    source.play();
    EXPECT_EQ(device->activeVoices(), 1u);
    EXPECT_EQ(source.time(), 0.0);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionOfMainAndOneShots) {
    source.setClip(tone("main", 1.0));
    source.play();
    source.playOneShot(tone("shot", 0.4));
    frames(4);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    // A full second, far more than the shot's 0.4 s, so it would be gone if the pause didn't hold
    // it.
    frames(20);
    EXPECT_NEAR(source.time(), 0.2, 1e-6);
    EXPECT_EQ(source.activeOneShots(), 1u);

    source.unPause();
    EXPECT_TRUE(source.isPlaying());
    frames(4);
    EXPECT_NEAR(source.time(), 0.4, 1e-6);
    EXPECT_EQ(source.activeOneShots(), 0u) << "the one-shot had 0.2 s left after the pause";
}

// A time set before play() is where the clip starts, and one set during play moves the running
// voice. From 0.9 the first frame gives 0.95 and the second reaches the end at 1.0.
TEST_F(AudioSourceTest, SetTimeStartsOrMovesTheMainClip) {
    source.setClip(tone("main", 1.0));
    source.setTime(0.6);
    EXPECT_NEAR(source.time(), 0.6, 1e-9);
    source.play();
    frames(2);
    EXPECT_NEAR(source.time(), 0.7, 1e-6);
    source.setTime(0.9);
    frames(1);
    EXPECT_NEAR(source.time(), 0.95, 1e-6);
    frames(1);
    EXPECT_FALSE(source.isPlaying());
}

// A voice plays at the source's volume times the one-shot's own scale: 0.6 * 0.5 = 0.3. Mute sends
// 0 to the voices but keeps both factors, so they return on unmuting. Volumes outside 0 to 1 are
// clamped.
TEST_F(AudioSourceTest, VolumeAndMuteReachEveryVoice) {
    source.setClip(tone("main", 1.0));
    source.play();
    source.playOneShot(tone("shot", 1.0), 0.5f);
    source.setVolume(0.6f);
    EXPECT_FLOAT_EQ(voiceOf("main")->volume, 0.6f);
    EXPECT_FLOAT_EQ(voiceOf("shot")->volume, 0.3f);

    source.setMute(true);
    EXPECT_FLOAT_EQ(voiceOf("main")->volume, 0.f);
    EXPECT_FLOAT_EQ(voiceOf("shot")->volume, 0.f);
    EXPECT_TRUE(source.isPlaying()) << "a muted source plays on in silence";
    source.playOneShot(tone("late", 1.0));
    EXPECT_FLOAT_EQ(voiceOf("late")->volume, 0.f);

    source.setMute(false);
    EXPECT_FLOAT_EQ(voiceOf("main")->volume, 0.6f);
    EXPECT_FLOAT_EQ(voiceOf("shot")->volume, 0.3f);

    source.setVolume(1.5f);
    EXPECT_EQ(source.volume(), 1.f);
    source.setVolume(-1.f);
    EXPECT_EQ(source.volume(), 0.f);
}

TEST_F(AudioSourceTest, ClipLengthAndClipChange) {
    EXPECT_EQ(source.clipLength(), 0.0);
    source.setClip(tone("main", 0.75));
    EXPECT_DOUBLE_EQ(source.clipLength(), 0.75);
    source.play();
    source.setClip(tone("other", 0.5));
    EXPECT_FALSE(source.isPlaying()) << "a new clip stops the old one";
    EXPECT_EQ(source.clip()->name(), "other");
}

TEST_F(AudioSourceTest, TwoSourcesOnOneObjectAreIndependent) {
    auto& sfx = object.addComponent<AudioSource>();
    source.setClip(tone("music", 2.0));
    source.play();
    sfx.playOneShot(tone("shot", 0.1));
    source.setMute(true);
    EXPECT_FLOAT_EQ(voiceOf("shot")->volume, 1.f);
    EXPECT_EQ(object.getComponents<AudioSource>().front(), &source);
}

// Setting the flag on a source that is already enabled starts nothing. The clip starts when the
// object is switched off and on again.
TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEachEnable) {
    source.setClip(tone("loop", 1.0));
    source.setPlayOnAwake(true);
    EXPECT_FALSE(source.isPlaying());
    object.setActive(false);
    object.setActive(true);
    EXPECT_TRUE(source.isPlaying());
}

struct EndCase {
    const char* name;
    std::function<void(Object&, AudioSource&)> end;
};

// AudioSourceTest is already a gtest Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class AudioSourceEnd : public AudioSourceTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AudioSourceEnd, StopsTheMainClipButOneShotsFinish) {
    source.setClip(tone("main", 5.0));
    source.setLoop(true);
    source.play();
    source.playOneShot(tone("shot", 0.3));
    // The source or its object may be destroyed by this call, so from here on the test looks only
    // at the device.
    GetParam().end(object, source);
    frames(1);
    EXPECT_EQ(voiceOf("main"), nullptr);
    EXPECT_NE(voiceOf("shot"), nullptr);
    // Six frames in all, which is the 0.3 s of the shot. The main clip loops and would never end
    // by itself.
    frames(5);
    EXPECT_EQ(device->activeVoices(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, AudioSourceEnd,
    ::testing::Values(EndCase{"Disabled", [](Object&, AudioSource& s) { s.setEnabled(false); }},
                      EndCase{"ObjectDeactivated", [](Object& o, AudioSource&) { o.setActive(false); }},
                      EndCase{"SourceDestroyed", [](Object&, AudioSource& s) { Object::destroy(&s); }},
                      EndCase{"ObjectDestroyed", [](Object& o, AudioSource&) { Object::destroy(&o); }}),
    [](const ::testing::TestParamInfo<EndCase>& tp) { return std::string(tp.param.name); });

// Both calls are refused with a warning of their own, hence two.
TEST_F(AudioSourceTest, DisabledSourceRefusesToPlay) {
    source.setClip(tone("main", 1.0));
    source.setEnabled(false);
    LogCapture log;
    source.play();
    source.playOneShot(tone("shot", 1.0));
    EXPECT_EQ(device->activeVoices(), 0u);
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
}

// The name is looked up three times but warned about once, and the silent clip takes no voice on
// the device.
TEST_F(AudioSourceTest, UnknownClipIsSilentAndWarnsOnce) {
    LogCapture log;
    source.setClip("no_such_sound");
    source.play();
    source.playOneShot("no_such_sound");
    source.playOneShot("no_such_sound");
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device->activeVoices(), 0u);
    EXPECT_EQ(source.clipLength(), 0.0);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "no_such_sound"));
}

// Voices advance by the real frame time, so four frames end the 0.2 s shot although game time
// stands still.
TEST_F(AudioSourceTest, SoundsGoOnAtTimeScaleZero) {
    engine::Time::setTimeScale(0.f);
    source.playOneShot(tone("shot", 0.2));
    frames(4);
    EXPECT_EQ(source.activeOneShots(), 0u);
}

TEST(AudioRuntime, EndOfRuntimeStopsEverySound) {
    audio_test::TempAssets assets;
    auto owned = std::make_unique<engine::NullAudioDevice>();
    auto* device = owned.get();
    engine::Audio::setDevice(std::move(owned));
    {
        // The inner block ends the runtime while Audio still owns the device, so the device
        // pointer can be read afterwards.
        engine::Runtime runtime;
        auto& source = Object::create("speaker").addComponent<AudioSource>();
        source.playOneShot(tone("shot", 10.0));
        runtime.step();
        ASSERT_EQ(device->activeVoices(), 1u);
    }
    EXPECT_EQ(device->activeVoices(), 0u);
    engine::Audio::setDevice(nullptr);
}

} // namespace
