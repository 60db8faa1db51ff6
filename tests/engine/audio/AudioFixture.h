/*
 * Gives the audio tests a private assets folder, clips of known length and an audio device whose
 * voices can be inspected. TempAssets points the engine's global paths at its folder and empties
 * the clip registry at both ends of its life. AudioTest adds the device and a runtime, and time
 * passes for the sounds only as a test calls frames().
 */
#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Paths.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace audio_test {

// A scratch assets folder of its own, with assets/sounds inside.
class TempAssets {
public:
    // The process id keeps test programs that run side by side apart, and the counter separates
    // folders within one process.
    TempAssets() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("zh_audio_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(root_ / "sounds");
        engine::Paths::setAssetsDir(root_.string());
        engine::AudioClips::clear();
    }
    ~TempAssets() {
        engine::AudioClips::clear();
        engine::Paths::reset();
        // With an error code remove_all reports a failure there instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would delete the folder while the first object still uses it.
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    std::filesystem::path sounds() const { return root_ / "sounds"; }
    void write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((sounds() / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when
        // write() returns.
        std::ofstream(sounds() / relative, std::ios::binary) << text;
    }
    void write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
        write(relative, std::string(bytes.begin(), bytes.end()));
    }

private:
    std::filesystem::path root_;
};

// A clip of a steady level, seconds long.
inline engine::ClipPtr tone(const std::string& name, double seconds) {
    // Rounds because a product such as 0.3 s times the rate can fall just below a whole number,
    // and a plain cast would then lose a frame.
    auto frames = static_cast<std::size_t>(std::llround(seconds * engine::AudioClip::kSampleRate));
    return std::make_shared<engine::AudioClip>(name, std::vector<float>(frames, 0.25f));
}

// A fresh null device and a runtime stepping 0.05 s frames, in a scratch assets folder.
class AudioTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.05;

    AudioTest() {
        auto owned = std::make_unique<engine::NullAudioDevice>();
        // Audio takes ownership, so this plain pointer is valid only until the device is replaced
        // in the destructor.
        device = owned.get();
        engine::Audio::setDevice(std::move(owned));
    }
    ~AudioTest() override { engine::Audio::setDevice(nullptr); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.stepFrame(kFrame);
    }
    // Returns the first voice with that clip name, or null if none is left, so tests give distinct
    // names to the clips they look up.
    const engine::VoiceState* voiceOf(const std::string& clipName) const {
        for (const auto& v : device->voices()) {
            if (v.clip->name() == clipName) return &v;
        }
        return nullptr;
    }

    // Declared first and so destroyed last: the folder outlives the runtime.
    TempAssets assets;
    engine::NullAudioDevice* device = nullptr;
    engine::Runtime runtime;
};

} // namespace audio_test
