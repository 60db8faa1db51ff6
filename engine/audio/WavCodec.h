#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::wav {

// RIFF WAVE: PCM 8, 16, 24 or 32 bit, or 32-bit float (plain or extensible), mono or stereo.
// Returns null and sets error for anything else.
ClipPtr decode(std::string name, std::span<const std::uint8_t> bytes, std::string& error);

// 16-bit PCM WAVE of the clip's samples, for backends that take files in memory.
std::vector<std::uint8_t> encode16(const AudioClip& clip);

} // namespace engine::wav
