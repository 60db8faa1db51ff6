/*
 * Checks how AudioClips turns a name into a clip, using files that the tests build byte by byte in
 * a scratch sounds folder. WAV files must come back as decoded samples, while Ogg files stay
 * encoded and only have their length read from the page headers. Bad files, unknown names and
 * refused names still yield a clip that can be asked for its length, with the problem reported in
 * the log. The registry is shared by the whole process, so a TempAssets has to exist before the
 * first lookup of a test.
 */
#include "AudioFixture.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"

#include <cstring>

using audio_test::TempAssets;
using engine::AudioClips;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// A RIFF WAVE file written byte by byte, independent of the engine's own encoder.
struct WavLayout {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    std::vector<std::uint8_t> data;
    bool extraChunk = false;
};

// Appends the lowest bytes of v, least significant first, as RIFF and Ogg store their numbers. For
// example, put(out, 441, 2) appends 0xB9, 0x01.
void put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Copies exactly four characters without a terminating zero, so t must have at least four.
void tag(std::vector<std::uint8_t>& out, const char* t) { out.insert(out.end(), t, t + 4); }

// The body is built first because the RIFF header in front of it holds the body's size. That size
// covers everything from "WAVE" on but not the eight header bytes themselves.
std::vector<std::uint8_t> wavFile(const WavLayout& s) {
    std::vector<std::uint8_t> body;
    tag(body, "WAVE");
    tag(body, "fmt ");
    // Size of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    put(body, 16, 4);
    put(body, s.format, 2);
    put(body, s.channels, 2);
    put(body, s.rate, 4);
    // Bytes per second, then bytes per frame: 88200 and 2 for 16-bit mono at 44100.
    put(body, s.rate * s.channels * s.bits / 8, 4);
    put(body, s.channels * s.bits / 8, 2);
    put(body, s.bits, 2);
    if (s.extraChunk) {
        tag(body, "LIST");
        // RIFF pads chunks to an even length without counting the pad. The size says 3 but 4 bytes
        // follow, so a reader that skips only 3 would miss the "data" tag.
        put(body, 3, 4);
        body.insert(body.end(), {'a', 'b', 'c', 0});
    }
    tag(body, "data");
    put(body, static_cast<std::uint32_t>(s.data.size()), 4);
    body.insert(body.end(), s.data.begin(), s.data.end());
    std::vector<std::uint8_t> file;
    tag(file, "RIFF");
    put(file, static_cast<std::uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// Writes the whole list of values repeat times, so two values repeated 2205 times are 4410
// samples, or 0.1 s of mono at 44100.
std::vector<std::uint8_t> int16s(std::initializer_list<std::int16_t> values, std::size_t repeat = 1) {
    std::vector<std::uint8_t> out;
    for (std::size_t r = 0; r < repeat; ++r)
        for (auto v : values) put(out, static_cast<std::uint16_t>(v), 2);
    return out;
}

std::vector<std::uint8_t> floats(std::initializer_list<float> values) {
    std::vector<std::uint8_t> out;
    for (float v : values) {
        std::uint32_t raw;
        // Copies the bits of the float, since a cast would convert its value to an integer.
        std::memcpy(&raw, &v, 4);
        put(out, raw, 4);
    }
    return out;
}

// Only the start of the decoded samples is compared, so firstSamples may be shorter than the clip.
struct WavCase {
    const char* name;
    WavLayout layout;
    int channels;
    double length;
    std::vector<float> firstSamples;
};

class WavLoading : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavLoading, DecodesSamplesAndLength) {
    TempAssets assets;
    assets.write("clip.wav", wavFile(GetParam().layout));
    LogCapture log;
    auto clip = AudioClips::get("clip");
    // A good file must load without a log line of any level.
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(clip->name(), "clip");
    EXPECT_EQ(clip->channels(), GetParam().channels);
    EXPECT_NEAR(clip->length(), GetParam().length, 1e-9);
    // Stops the test here if too few samples were decoded, before the loop would index past the
    // end.
    ASSERT_GE(clip->samples().size(), GetParam().firstSamples.size());
    for (std::size_t i = 0; i < GetParam().firstSamples.size(); ++i)
        EXPECT_NEAR(clip->samples()[i], GetParam().firstSamples[i], 1e-4) << "sample " << i;
}

WavLayout layout(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                 std::vector<std::uint8_t> data, bool extraChunk = false) {
    WavLayout l;
    l.format = format;
    l.channels = channels;
    l.rate = rate;
    l.bits = bits;
    l.data = std::move(data);
    l.extraChunk = extraChunk;
    return l;
}

// Samples are expected in the range -1 to 1. In 16 bits 16384 / 32768 = 0.5. 8-bit samples are
// unsigned around 128, so 192 gives (192 - 128) / 128 = 0.5. In 24 bits the bytes 00 00 C0 are
// -4194304, and divided by 8388608 that is -0.5. Lengths count frames, not samples: 11025 stereo
// frames at 22050 last 0.5 s.
std::vector<WavCase> wavCases() {
    return {
        {"Pcm16Mono", layout(1, 1, 44100, 16, int16s({16384, -32768}, 2205)), 1, 0.1, {0.5f, -1.f}},
        {"Pcm16StereoAt22050", layout(1, 2, 22050, 16, int16s({0, 8192}, 11025)), 2, 0.5, {0.f, 0.25f}},
        {"Pcm8Mono", layout(1, 1, 44100, 8, std::vector<std::uint8_t>(4410, 192)), 1, 0.1, {0.5f}},
        {"Pcm24Mono", layout(1, 1, 44100, 24, {0x00, 0x00, 0xC0, 0x00, 0x00, 0x40}), 1, 2.0 / 44100, {-0.5f, 0.5f}},
        {"Float32Mono", layout(3, 1, 44100, 32, floats({0.75f, -0.25f})), 1, 2.0 / 44100, {0.75f, -0.25f}},
        {"SkipsOtherChunks", layout(1, 1, 44100, 16, int16s({-16384}, 441), true), 1, 0.01, {-0.5f}},
    };
}

INSTANTIATE_TEST_SUITE_P(Formats, WavLoading, ::testing::ValuesIn(wavCases()),
                         [](const ::testing::TestParamInfo<WavCase>& tp) { return std::string(tp.param.name); });

struct BadFileCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

class BadWav : public ::testing::TestWithParam<BadFileCase> {};

// A file that can't be used still gives a clip instead of null, and the error names the file so
// that it can be found.
TEST_P(BadWav, LogsAnErrorAndStaysSilent) {
    TempAssets assets;
    assets.write("broken.wav", GetParam().bytes);
    LogCapture log;
    auto clip = AudioClips::get("broken");
    EXPECT_TRUE(clip->isSilent());
    EXPECT_EQ(clip->length(), 0.0);
    EXPECT_TRUE(log.contains(LogLevel::Error, "broken.wav"));
}

std::vector<std::uint8_t> withoutData() {
    auto bytes = wavFile(layout(1, 1, 44100, 16, int16s({1})));
    // Cuts just before the "data" tag: 12 bytes of RIFF header and "WAVE", 8 of chunk header and
    // 16 of format fields.
    bytes.resize(36);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadWav,
    ::testing::Values(BadFileCase{"Empty", {}}, BadFileCase{"NotRiff", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}},
                      BadFileCase{"NoDataChunk", withoutData()},
                      BadFileCase{"Adpcm", wavFile(layout(2, 1, 44100, 4, {1, 2}))},
                      BadFileCase{"SixChannels", wavFile(layout(1, 6, 44100, 16, int16s({0}, 6)))},
                      BadFileCase{"ZeroRate", wavFile(layout(1, 1, 0, 16, int16s({0})))}),
    [](const ::testing::TestParamInfo<BadFileCase>& tp) { return std::string(tp.param.name); });

// Ogg pages with the fields the length probe reads; the checksums are left at 0.
std::vector<std::uint8_t> oggPage(std::uint64_t granule, const std::vector<std::uint8_t>& payload) {
    std::vector<std::uint8_t> page;
    tag(page, "OggS");
    page.push_back(0);
    page.push_back(0);
    // put() takes 32 bits at most, so the 64-bit granule position goes out in two halves, low half
    // first.
    put(page, static_cast<std::uint32_t>(granule), 4);
    put(page, static_cast<std::uint32_t>(granule >> 32), 4);
    put(page, 1234, 4);
    put(page, 0, 4);
    put(page, 0, 4);
    // One segment, whose length is the next byte. A payload has to stay below 255 bytes, because
    // in Ogg a value of 255 means that the packet goes on in another segment.
    page.push_back(1);
    page.push_back(static_cast<std::uint8_t>(payload.size()));
    page.insert(page.end(), payload.begin(), payload.end());
    return page;
}

// Makes a header page, a comment page and two audio pages. The comment page has the granule with
// all bits set, which in Ogg means that no packet ends there, so it must not be taken for a
// length. The first audio page carries half the final granule, so a probe that stops there would
// report half the length.
std::vector<std::uint8_t> oggStream(const std::vector<std::uint8_t>& head, std::uint64_t lastGranule) {
    std::vector<std::uint8_t> file = oggPage(0, head);
    auto comments = oggPage(~std::uint64_t{0}, {3, 'v', 'o', 'r', 'b', 'i', 's'});
    auto audio = oggPage(lastGranule / 2, std::vector<std::uint8_t>(50, 0));
    auto last = oggPage(lastGranule, std::vector<std::uint8_t>(20, 0));
    for (const auto* p : {&comments, &audio, &last}) file.insert(file.end(), p->begin(), p->end());
    return file;
}

// The rate lies at byte 12, after the packet type, "vorbis", four version bytes and the channel
// count. The rest is zeros up to the 30 bytes of a full header.
std::vector<std::uint8_t> vorbisHead(std::uint32_t rate) {
    std::vector<std::uint8_t> head = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    put(head, rate, 4);
    head.resize(30, 0);
    return head;
}

// Opus granules count at 48000 per second and include the pre-skip, which has to be taken off:
// (48312 - 312) / 48000 = 1.0 s.
std::vector<std::uint8_t> opusHead(std::uint16_t preSkip) {
    std::vector<std::uint8_t> head = {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 2};
    put(head, preSkip, 2);
    put(head, 48000, 4);
    head.resize(19, 0);
    return head;
}

struct OggCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    double length;
    bool warns;
};

class OggLength : public ::testing::TestWithParam<OggCase> {};

TEST_P(OggLength, ReadFromTheHeadersForTheDeviceToDecode) {
    TempAssets assets;
    assets.write("track.ogg", GetParam().bytes);
    LogCapture log;
    auto clip = AudioClips::get("track");
    // The second lookup shows that a warning is logged once for the clip and not once for each
    // call.
    AudioClips::get("track");
    // This holds for the unreadable streams too: they keep their path for the device and only have
    // a length of 0.
    EXPECT_TRUE(clip->isEncoded());
    EXPECT_FALSE(clip->isSilent());
    EXPECT_EQ(clip->encodedPath(), (assets.sounds() / "track.ogg").string());
    EXPECT_NEAR(clip->length(), GetParam().length, 1e-9);
    EXPECT_EQ(log.count(LogLevel::Warning), GetParam().warns ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, OggLength,
    ::testing::Values(OggCase{"Vorbis", oggStream(vorbisHead(44100), 88200), 2.0, false},
                      OggCase{"Vorbis22050", oggStream(vorbisHead(22050), 11025), 0.5, false},
                      OggCase{"Opus", oggStream(opusHead(312), 48312), 1.0, false},
                      OggCase{"NotOgg", {'n', 'o', 'p', 'e'}, 0.0, true},
                      OggCase{"UnknownCodec", oggStream({'F', 'L', 'A', 'C'}, 1000), 0.0, true}),
    [](const ::testing::TestParamInfo<OggCase>& tp) { return std::string(tp.param.name); });

// The silent clip is cached under the missing name, which is why the second lookup returns the
// same pointer without a new warning. It doesn't make exists() true.
TEST(AudioClips, UnknownNameWarnsOnceAndIsSilent) {
    TempAssets assets;
    LogCapture log;
    auto first = AudioClips::get("missing");
    auto second = AudioClips::get("missing");
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->isSilent());
    EXPECT_EQ(first->length(), 0.0);
    EXPECT_EQ(first->frameCount(), 0u);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "missing"));
    EXPECT_FALSE(AudioClips::exists("missing"));
}

class RefusedName : public ::testing::TestWithParam<const char*> {};

// inner.wav is really there, so spellings such as "./inner" would find it if the name were simply
// joined to the folder. The name itself has to be refused, with one warning for the two calls
// together.
TEST_P(RefusedName, StaysInsideTheSoundsFolder) {
    TempAssets assets;
    assets.write("inner.wav", wavFile(layout(1, 1, 44100, 16, int16s({1}, 10))));
    LogCapture log;
    EXPECT_TRUE(AudioClips::get(GetParam())->isSilent());
    EXPECT_FALSE(AudioClips::exists(GetParam()));
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedName,
                         ::testing::Values("", "/etc/passwd", "../sounds/inner", "a/../inner", "./inner",
                                           "sub//inner", "sub\\inner", "C:inner"));

TEST(AudioClips, FoldersInNamesAndCaching) {
    TempAssets assets;
    assets.write("music/boss.wav", wavFile(layout(1, 1, 44100, 16, int16s({100}, 441))));
    auto clip = AudioClips::get("music/boss");
    EXPECT_NEAR(clip->length(), 0.01, 1e-9);
    EXPECT_EQ(AudioClips::get("music/boss"), clip);
    EXPECT_TRUE(AudioClips::exists("music/boss"));
}

// Both names are described in synth.json, but only beep has a file. The file wins, with 2 channels
// and 441 frames for 0.01 s instead of 1.0 s, while boop keeps its synthesized 0.5 s.
TEST(AudioClips, FileReplacesTheSynthesizedStandIn) {
    TempAssets assets;
    assets.write("synth.json", R"({"beep": {"duration": 1.0}, "boop": {"duration": 0.5}})");
    assets.write("beep.wav", wavFile(layout(1, 2, 44100, 16, int16s({1, 2}, 441))));
    EXPECT_EQ(AudioClips::get("beep")->channels(), 2);
    EXPECT_NEAR(AudioClips::get("beep")->length(), 0.01, 1e-9);
    EXPECT_NEAR(AudioClips::get("boop")->length(), 0.5, 1e-9);
}

TEST(AudioClips, CodeMadeClipsAndFolderChange) {
    TempAssets assets;
    AudioClips::add(audio_test::tone("made", 0.3));
    EXPECT_NEAR(AudioClips::get("made")->length(), 0.3, 1e-9);
    // Its constructor moves the assets folder and clears the registry, which drops the clip added
    // above.
    TempAssets other;
    LogCapture log;
    EXPECT_TRUE(AudioClips::get("made")->isSilent()) << "a new assets folder starts a new registry";
}

} // namespace
