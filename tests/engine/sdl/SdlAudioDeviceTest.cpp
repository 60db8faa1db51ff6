/*
 * Plays short generated clips on the SDL audio device without sound hardware and follows a voice
 * from play to its end, through pausing, looping and stopping. The SDL_AUDIODRIVER variable
 * chooses the driver, so it has to be set before SdlAudioDevice::open. Clips run in real time, and
 * the tests wait for their end by polling. When SDL cannot start, open still returns a device,
 * which the tests recognise by its name.
 */
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <thread>
#include <vector>

using engine::AudioClip;
using engine::SdlAudioDevice;

namespace {

// The samples of the channels are interleaved, so the sine is stepped by the rate times the
// channel count; otherwise a stereo clip would sound an octave higher. The cast drops a fraction
// of a frame.
engine::ClipPtr beep(double seconds, int channels = 1) {
    const auto frames = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) /
                                                        (AudioClip::kSampleRate * channels)));
    return std::make_shared<AudioClip>("beep", std::move(samples), channels);
}

// The dummy driver consumes sound in real time without any hardware.
class SdlAudioDummy : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = SdlAudioDevice::open();
        if (std::string(device->name()) != "sdl_mixer") GTEST_SKIP() << "SDL audio cannot start here";
    }
    // gtest runs this after a skip in SetUp too, so the variable is cleared either way.
    void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }

    // Frames of upkeep until the voice ends, for at most a few seconds of wall time.
    bool endsWithin(engine::VoiceId voice, double seconds) {
        // The limit is far longer than the clips so that a busy machine does not fail the test;
        // the loop returns as soon as the voice has ended.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            device->advance(0.01);
            if (!device->isActive(voice)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::unique_ptr<engine::AudioDevice> device;
};

TEST_F(SdlAudioDummy, PlaysAClipToItsEnd) {
    engine::LogCapture log;
    auto voice = device->play(beep(0.1), {.volume = 0.5f});
    ASSERT_NE(voice, engine::kNoVoice);
    EXPECT_TRUE(device->isActive(voice));
    device->setVolume(voice, 0.8f);
    device->setPaused(voice, true);
    EXPECT_TRUE(device->isPaused(voice));
    device->setPaused(voice, false);
    EXPECT_TRUE(endsWithin(voice, 5.0));
    EXPECT_EQ(device->activeVoices(), 0u);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

TEST_F(SdlAudioDummy, LoopsStopsAndOverlaps) {
    auto stereo = beep(0.05, 2);
    auto loop = device->play(stereo, {.loop = true});
    auto late = device->play(stereo, {.loop = true, .startAt = 0.02});
    std::vector<engine::VoiceId> shots;
    for (int i = 0; i < 40; ++i) shots.push_back(device->play(beep(0.02), {}));
    for (auto shot : shots) EXPECT_NE(shot, engine::kNoVoice) << "more channels are made when all are busy";
    // Two loops and 40 shots.
    EXPECT_EQ(device->activeVoices(), 42u);

    for (auto shot : shots) EXPECT_TRUE(endsWithin(shot, 5.0));
    EXPECT_TRUE(device->isActive(loop));
    EXPECT_TRUE(device->isActive(late)) << "a loop started mid-clip goes on from the start";
    device->stop(loop);
    EXPECT_FALSE(device->isActive(loop));
    // Turning the loop off lets the voice play on to the end of its clip, while stop above ends it
    // at once.
    device->setLoop(late, false);
    EXPECT_TRUE(endsWithin(late, 5.0));
}

// Callers of play have to expect kNoVoice: a silent clip and a null one both give it.
TEST_F(SdlAudioDummy, SilentClipsGetNoVoice) {
    EXPECT_EQ(device->play(AudioClip::silent("none"), {}), engine::kNoVoice);
    EXPECT_EQ(device->play(nullptr, {}), engine::kNoVoice);
}

TEST(SdlAudio, MissingOutputFallsBackToTheNullDevice) {
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    // The capture must be in place before open, which logs the warning during the call.
    engine::LogCapture log;
    auto device = SdlAudioDevice::open();
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_STREQ(device->name(), "null");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "null audio device"));
}

} // namespace
