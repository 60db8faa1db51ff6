#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace engine {

// Readers of sound-file headers. Callers check the bounds; these only decode.

// `bytes` bytes (1 to 8) at `at`, least significant first.
inline std::uint64_t readLittleEndian(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(b[at + static_cast<std::size_t>(i)]) << (8 * i);
    return v;
}

// Whether the bytes at `at` spell `text` (and are there at all).
inline bool bytesSpell(std::span<const std::uint8_t> b, std::size_t at, std::string_view text) {
    return at + text.size() <= b.size() && std::memcmp(b.data() + at, text.data(), text.size()) == 0;
}

} // namespace engine
