#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace engine::ogg {

// Length in seconds of an Ogg Vorbis or Opus stream, read from its headers and the granule
// position of its last page, without decoding. Empty when the stream is not understood.
std::optional<double> length(std::span<const std::uint8_t> bytes);

} // namespace engine::ogg
