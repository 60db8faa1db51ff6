/*
 * Builds clips that do not change once shared. The factories all go through the constructor, which
 * repairs a bad channel count or rate instead of refusing it, so a clip always comes back. An
 * encoded clip is built without samples and then given its path and length before it is handed out
 * as const.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)) {
    if (channels != 1 && channels != 2) {
        Log::error("audio clip '", name_, "': ", channels, " channels is not mono or stereo; treated as mono");
        channels = 1;
    }
    if (sampleRate <= 0) {
        Log::error("audio clip '", name_, "': bad sample rate ", sampleRate, "; using ", kSampleRate);
        sampleRate = kSampleRate;
    }
    // frameCount() divides by channels_ and the length by sampleRate_, so both are stored first,
    // already corrected to values above zero.
    channels_ = channels;
    sampleRate_ = sampleRate;
    // A stray odd sample in a stereo buffer would shift every frame after it.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
    for (float& s : samples_) s = std::clamp(s, -1.f, 1.f);
    length_ = static_cast<double>(frameCount()) / sampleRate_;
}

std::shared_ptr<const AudioClip> AudioClip::fromInt16(std::string name, const std::vector<std::int16_t>& samples,
                                                      int channels, int sampleRate) {
    std::vector<float> floats(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1, so the constructor's
    // clamp changes nothing.
    std::transform(samples.begin(), samples.end(), floats.begin(),
                   [](std::int16_t s) { return static_cast<float>(s) / 32768.f; });
    return std::make_shared<AudioClip>(std::move(name), std::move(floats), channels, sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::silent(std::string name) {
    return std::make_shared<AudioClip>(std::move(name), std::vector<float>{});
}

std::shared_ptr<const AudioClip> AudioClip::encoded(std::string name, std::string path, double lengthSeconds) {
    auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<float>{});
    clip->encodedPath_ = std::move(path);
    // A negative length becomes 0, which stands for unknown.
    clip->length_ = std::max(0.0, lengthSeconds);
    return clip;
}

} // namespace engine
