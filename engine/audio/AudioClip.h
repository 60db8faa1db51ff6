#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A named sound: interleaved float PCM in [-1, 1], mono or stereo. A clip the engine cannot
// decode itself (OGG) keeps no samples, only its file path and the length read from the
// file's headers; the audio device decodes it.
class AudioClip final {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int channels = 1, int sampleRate = kSampleRate);

    static std::shared_ptr<const AudioClip> fromInt16(std::string name, const std::vector<std::int16_t>& samples,
                                                      int channels = 1, int sampleRate = kSampleRate);
    static std::shared_ptr<const AudioClip> silent(std::string name);
    // A file for the device to decode; length 0 means unknown.
    static std::shared_ptr<const AudioClip> encoded(std::string name, std::string path, double lengthSeconds);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    double length() const { return length_; }
    // Empty unless the device must decode the file itself.
    const std::string& encodedPath() const { return encodedPath_; }
    bool isEncoded() const { return !encodedPath_.empty(); }
    // Nothing to hear: no samples and no file (unknown names, failed loads).
    bool isSilent() const { return samples_.empty() && encodedPath_.empty(); }

private:
    std::string name_;
    std::vector<float> samples_;
    int channels_ = 1;
    int sampleRate_ = kSampleRate;
    double length_ = 0.0;
    std::string encodedPath_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
