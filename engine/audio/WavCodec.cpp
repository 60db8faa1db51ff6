/*
 * Turns WAVE bytes into a clip of float samples and a clip back into 16-bit WAVE bytes. Decoding
 * first walks all the chunks, noting the format and where the sample bytes lie, then checks the
 * format, and only then converts. The fmt and data chunks may therefore come in either order, and
 * of repeated ones the last counts. Encoding sizes its buffer once and fills it from front to
 * back.
 */
#include "engine/audio/WavCodec.h"

#include "engine/audio/LittleEndian.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::wav {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

struct Format {
    std::uint16_t code = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

// Scales one sample by its negative full-scale value, so integer formats land in -1 to just under
// 1. The 8-bit form is unsigned with silence at 128: 0 gives -1, 128 gives 0 and 192 gives 0.5.
float sampleAt(std::span<const std::uint8_t> b, std::size_t at, const Format& f) {
    switch (f.bits) {
    case 8: return (static_cast<float>(b[at]) - 128.f) / 128.f;
    case 16: return static_cast<float>(static_cast<std::int16_t>(readLittleEndian(b, at, 2))) / 32768.f;
    case 24: {
        // Shifting up by 8 puts the 24-bit sign into the top bit, and the signed shift back down
        // spreads it: 0xFFFFFF becomes 0xFFFFFF00 and then -1.
        auto v = static_cast<std::int32_t>(readLittleEndian(b, at, 3) << 8) >> 8;
        return static_cast<float>(v) / 8388608.f;
    }
    // After the checks in decode, only 32-bit samples get here, either float or integer.
    default: {
        auto raw = static_cast<std::uint32_t>(readLittleEndian(b, at, 4));
        if (f.code == kFormatFloat) {
            float v;
            std::memcpy(&v, &raw, sizeof v);
            // One NaN or infinity would spread through later mixing arithmetic, so it becomes
            // silence.
            return std::isfinite(v) ? v : 0.f;
        }
        return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(raw)) / 2147483648.0);
    }
    }
}

// Fills a buffer sized up front, little-endian.
struct Writer {
    std::vector<std::uint8_t>& out;
    std::size_t at = 0;

    // Writes the low bytes first and moves the cursor on: 0x1234 in two bytes goes out as 34 12.
    void put(std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at++] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    void tag(const char* t) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<std::uint8_t>(t[i]);
    }
};

} // namespace

ClipPtr decode(std::string name, std::span<const std::uint8_t> bytes, std::string& error) {
    if (!bytesSpell(bytes, 0, "RIFF") || !bytesSpell(bytes, 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return nullptr;
    }
    Format format;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    // A chunk needs its 8 header bytes, a four-letter tag and a size, to be looked at; fewer left
    // over are ignored.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::size_t size = readLittleEndian(bytes, at + 4, 4);
        std::size_t body = at + 8;
        // Writers that stream often leave a too-large size on the last chunk.
        std::size_t available = std::min(size, bytes.size() - body);
        if (bytesSpell(bytes, at, "fmt ")) {
            if (available < 16) {
                error = "short fmt chunk";
                return nullptr;
            }
            format.code = static_cast<std::uint16_t>(readLittleEndian(bytes, body, 2));
            format.channels = static_cast<int>(readLittleEndian(bytes, body + 2, 2));
            format.sampleRate = static_cast<int>(readLittleEndian(bytes, body + 4, 4));
            format.bits = static_cast<int>(readLittleEndian(bytes, body + 14, 2));
            // The extensible format keeps the real code in the first two bytes of its sub-format
            // id, 24 bytes into the chunk, so the chunk must reach byte 26.
            if (format.code == kFormatExtensible && available >= 26)
                format.code = static_cast<std::uint16_t>(readLittleEndian(bytes, body + 24, 2));
        } else if (bytesSpell(bytes, at, "data")) {
            data = bytes.subspan(body, available);
            haveData = true;
        }
        // Chunks are padded to an even length, which the size does not count: a body at 20 with
        // size 5 is followed by a chunk at 26. This uses the stated size, so a too-large one ends
        // the loop.
        at = body + size + (size & 1);
    }
    // Also catches a fmt chunk that states 0 channels, which would make frameBytes 0 and the
    // division below fail.
    if (format.channels == 0) {
        error = "no fmt chunk";
        return nullptr;
    }
    if (!haveData) {
        error = "no data chunk";
        return nullptr;
    }
    bool pcm = format.code == kFormatPcm &&
               (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    bool flt = format.code == kFormatFloat && format.bits == 32;
    if (!pcm && !flt) {
        error = "unsupported sample format " + std::to_string(format.code) + " with " +
                std::to_string(format.bits) + " bits";
        return nullptr;
    }
    if (format.channels > 2) {
        error = std::to_string(format.channels) + " channels (only mono and stereo)";
        return nullptr;
    }
    // A rate too large for int has turned negative in the cast and is refused here as well.
    if (format.sampleRate <= 0 || format.sampleRate > 384000) {
        error = "bad sample rate " + std::to_string(format.sampleRate);
        return nullptr;
    }
    const std::size_t width = static_cast<std::size_t>(format.bits / 8);
    const std::size_t frameBytes = width * static_cast<std::size_t>(format.channels);
    // Only whole frames count: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 2 frames or 4
    // samples, and the last 2 bytes are dropped.
    const std::size_t count = data.size() / frameBytes * static_cast<std::size_t>(format.channels);
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] = sampleAt(data, i * width, format);
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), format.channels, format.sampleRate);
}

std::vector<std::uint8_t> encode16(const AudioClip& clip) {
    const auto& samples = clip.samples();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto channels = static_cast<std::uint32_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    constexpr std::uint32_t kHeaderBytes = 44;
    std::vector<std::uint8_t> out(kHeaderBytes + dataBytes);
    Writer w{out};
    w.tag("RIFF");
    // The RIFF size leaves out its own tag and size field, hence the 8 bytes less.
    w.put(kHeaderBytes - 8 + dataBytes, 4);
    w.tag("WAVE");
    w.tag("fmt ");
    w.put(16, 4);
    w.put(kFormatPcm, 2);
    w.put(channels, 2);
    w.put(rate, 4);
    // Bytes per second, then bytes per frame: stereo at 44100 Hz gives 176400 and 4.
    w.put(rate * channels * 2, 4);
    w.put(channels * 2, 2);
    w.put(16, 2);
    w.tag("data");
    w.put(dataBytes, 4);
    for (float s : samples) {
        // Clamping keeps louder samples from wrapping round in 16 bits. Scaling by 32767 maps 1
        // and -1 to 32767 and -32767, while decode divides by 32768, so a full-scale sample comes
        // back slightly quieter.
        auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
        w.put(static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

} // namespace engine::wav
