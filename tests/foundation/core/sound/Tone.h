#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace sound_test {

// A steady clip of the given length, named for the journal of what played.
inline engine::ClipPtr tone(const std::string& name, double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate);
    return std::make_shared<engine::AudioClip>(name, std::vector<float>(frames, 0.25f));
}

} // namespace sound_test
