/*
 * Walks an Ogg file page by page, taking the sample rate from the codec header on the first page
 * and the length from the last usable granule position of the same stream. Damage or a cut ends
 * the walk, and the last position found before it still counts.
 */
#include "engine/audio/OggInfo.h"

#include "engine/audio/LittleEndian.h"

namespace engine::ogg {
namespace {

constexpr std::size_t kPageHeader = 27;
constexpr std::uint32_t kOpusGranuleRate = 48000;

} // namespace

std::optional<double> length(std::span<const std::uint8_t> bytes) {
    std::uint32_t serial = 0;
    std::uint32_t rate = 0;
    std::uint64_t preSkip = 0;
    std::optional<std::uint64_t> lastGranule;
    bool first = true;
    for (std::size_t at = 0; bytesSpell(bytes, at, "OggS") && at + kPageHeader <= bytes.size();) {
        std::size_t segments = bytes[at + 26];
        std::size_t payload = at + kPageHeader + segments;
        if (payload > bytes.size()) break;
        std::size_t size = 0;
        // The segment sizes add up to the payload, which leads to the next page: 255, 255 and 40
        // make 550 bytes.
        for (std::size_t i = 0; i < segments; ++i) size += bytes[at + kPageHeader + i];
        auto pageSerial = static_cast<std::uint32_t>(readLittleEndian(bytes, at + 14, 4));
        std::uint64_t granule = readLittleEndian(bytes, at + 6, 8);
        if (first) {
            serial = pageSerial;
            if (bytesSpell(bytes, payload, "\x01vorbis") && payload + 16 <= bytes.size()) {
                rate = static_cast<std::uint32_t>(readLittleEndian(bytes, payload + 12, 4));
            } else if (bytesSpell(bytes, payload, "OpusHead") && payload + 12 <= bytes.size()) {
                rate = kOpusGranuleRate;
                preSkip = readLittleEndian(bytes, payload + 10, 2);
            } else {
                return std::nullopt;
            }
            first = false;
        } else if (pageSerial == serial && granule != ~std::uint64_t{0}) {
            // A granule of all ones is passed over, since in Ogg it means that no packet ends on
            // the page.
            lastGranule = granule;
        }
        at = payload + size;
    }
    if (rate == 0 || !lastGranule) return std::nullopt;
    // Opus includes the pre-skip in its positions: 96312 less 312 is 96000 frames, or 2 s. A
    // position within the skip gives 0 instead of wrapping around.
    std::uint64_t frames = *lastGranule > preSkip ? *lastGranule - preSkip : 0;
    return static_cast<double>(frames) / rate;
}

} // namespace engine::ogg
