#include "engine/audio/OggInfo.h"

#include <cstring>

namespace engine::ogg {
namespace {

constexpr std::size_t kPageHeader = 27;
constexpr std::uint32_t kOpusGranuleRate = 48000;

std::uint64_t le(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(b[at + i]) << (8 * i);
    return v;
}

bool startsWith(std::span<const std::uint8_t> b, std::size_t at, const char* text, std::size_t n) {
    return at + n <= b.size() && std::memcmp(b.data() + at, text, n) == 0;
}

} // namespace

std::optional<double> length(std::span<const std::uint8_t> bytes) {
    std::uint32_t serial = 0;
    std::uint32_t rate = 0;
    std::uint64_t preSkip = 0;
    std::optional<std::uint64_t> lastGranule;
    bool first = true;
    for (std::size_t at = 0; startsWith(bytes, at, "OggS", 4) && at + kPageHeader <= bytes.size();) {
        std::size_t segments = bytes[at + 26];
        std::size_t payload = at + kPageHeader + segments;
        if (payload > bytes.size()) break;
        std::size_t size = 0;
        for (std::size_t i = 0; i < segments; ++i) size += bytes[at + kPageHeader + i];
        auto pageSerial = static_cast<std::uint32_t>(le(bytes, at + 14, 4));
        std::uint64_t granule = le(bytes, at + 6, 8);
        if (first) {
            serial = pageSerial;
            if (startsWith(bytes, payload, "\x01vorbis", 7) && payload + 16 <= bytes.size()) {
                rate = static_cast<std::uint32_t>(le(bytes, payload + 12, 4));
            } else if (startsWith(bytes, payload, "OpusHead", 8) && payload + 12 <= bytes.size()) {
                rate = kOpusGranuleRate;
                preSkip = le(bytes, payload + 10, 2);
            } else {
                return std::nullopt;
            }
            first = false;
        } else if (pageSerial == serial && granule != ~std::uint64_t{0}) {
            lastGranule = granule;
        }
        at = payload + size;
    }
    if (rate == 0 || !lastGranule) return std::nullopt;
    std::uint64_t frames = *lastGranule > preSkip ? *lastGranule - preSkip : 0;
    return static_cast<double>(frames) / rate;
}

} // namespace engine::ogg
