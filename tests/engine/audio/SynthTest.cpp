/*
 * Checks that JSON sound descriptions turn into clips of the right length and loudness, and that a
 * clip survives a trip through 16-bit WAV bytes. Clips are made by two routes: AudioClips::get,
 * which finds the name in the synth.json of the current assets directory, and SynthSound::fromJson
 * followed by render, which needs no file. On the first route the directory and its table must be
 * in place before a name is asked for. Where messages matter, a LogCapture is opened before the
 * sound is made, so good input can be held to an empty log and bad input to a warning.
 */
#include "AudioFixture.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavCodec.h"
#include "engine/core/Log.h"

#include <algorithm>

using audio_test::TempAssets;
using engine::AudioClips;
using engine::LogCapture;
using engine::LogLevel;
using engine::SynthSound;
using nlohmann::json;

namespace {

// Takes the largest magnitude, so a negative swing counts as much as a positive one. A clip
// without samples gives 0.
float peak(const engine::AudioClip& clip) {
    float p = 0.f;
    for (float s : clip.samples()) p = std::max(p, std::abs(s));
    return p;
}

// One good description and the clip it must give. The name becomes part of the test's name, so it
// must be unique and made of letters and digits. The length is in seconds and frames is that
// length times 44100, as in 0.25 * 44100 = 11025.
struct SynthCase {
    const char* name;
    json description;
    double length;
    std::size_t frames;
};

class Synthesized : public ::testing::TestWithParam<SynthCase> {};

TEST_P(Synthesized, LengthSampleCountAndRange) {
    TempAssets assets;
    assets.write("synth.json", json{{"s", GetParam().description}}.dump());
    LogCapture log;
    auto clip = AudioClips::get("s");
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_EQ(clip->frameCount(), GetParam().frames);
    EXPECT_NEAR(clip->length(), GetParam().length, 1e-9);
    // The fallback of 0.5 stands for the volume of a sound that gives none, so it has to agree
    // with the synth's own default.
    const double volume = GetParam().description.value("volume", 0.5);
    // The lower bound matters most for EnvelopeLongerThanSound: a straight one-second attack cut
    // off after 0.05 s would only reach about 0.045, while the test wants more than 0.45.
    EXPECT_GT(peak(*clip), 0.5 * volume) << "audible";
    EXPECT_LE(peak(*clip), volume + 1e-6) << "within the volume, so within [-1, 1]";
}

// The Notes case shows that notes set the length themselves: three of 0.1 s give 0.3 s, and the
// duration of 5 has no say.
INSTANTIATE_TEST_SUITE_P(
    Waves, Synthesized,
    ::testing::Values(SynthCase{"Sine", {{"wave", "sine"}, {"duration", 0.25}}, 0.25, 11025},
                      SynthCase{"Square", {{"wave", "square"}, {"freq", 1000}, {"duration", 0.1}, {"volume", 1.0}},
                                0.1, 4410},
                      SynthCase{"Saw", {{"wave", "saw"}, {"freq", 200}, {"freqEnd", 2000}, {"duration", 0.5}}, 0.5,
                                22050},
                      SynthCase{"Triangle", {{"wave", "triangle"}, {"duration", 1.0}, {"volume", 0.8}}, 1.0, 44100},
                      SynthCase{"Noise", {{"wave", "noise"}, {"freq", 44100}, {"duration", 0.2}}, 0.2, 8820},
                      SynthCase{"Notes", {{"notes", {440, 0, 660}}, {"noteLength", 0.1}, {"duration", 5}}, 0.3,
                                13230},
                      SynthCase{"EnvelopeLongerThanSound",
                                {{"duration", 0.05}, {"attack", 1.0}, {"decay", 1.0}, {"volume", 0.9}}, 0.05, 2205}),
    [](const ::testing::TestParamInfo<SynthCase>& tp) { return std::string(tp.param.name); });

// A square wave has no quiet stretch of its own, so zeros must come from the envelope or the rest.
// At 44100 Hz each 0.1 s note takes 4410 samples, which puts the rest at samples 4410 to 8819.
TEST(Synth, RestsAreSilentAndSoundsStartAtZero) {
    auto clip = SynthSound::fromJson("s", {{"wave", "square"}, {"notes", {440, 0, 440}}, {"noteLength", 0.1}})
                    .render("s");
    const auto& s = clip->samples();
    EXPECT_EQ(s.front(), 0.f) << "the attack starts from silence";
    EXPECT_TRUE(std::all_of(s.begin() + 4410, s.begin() + 8820, [](float v) { return v == 0.f; }));
}

TEST(Synth, NoiseIsTheSameForTheSameSeed) {
    // The lambda returns the samples by value, so the vector outlives the temporary clip it was
    // read from.
    auto make = [](int seed) {
        return SynthSound::fromJson("n", {{"wave", "noise"}, {"freq", 44100}, {"seed", seed}}).render("n")->samples();
    };
    EXPECT_EQ(make(5), make(5));
    EXPECT_NE(make(5), make(6));
}

struct BadValueCase {
    const char* name;
    json description;
    double length;
};

class BadSynthValue : public ::testing::TestWithParam<BadValueCase> {};

// Bad input must still give a playable clip, with a warning that carries the sound's name. The
// lengths show the fallbacks: -1 s becomes 0, 1e9 s is cut to 60, a bad note keeps its 0.1 s slot,
// and an array in place of an object gives 0.2 s.
TEST_P(BadSynthValue, WarnsAndUsesASafeValue) {
    LogCapture log;
    auto clip = SynthSound::fromJson("bad", GetParam().description).render("bad");
    EXPECT_GE(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "bad"));
    EXPECT_NEAR(clip->length(), GetParam().length, 1e-9);
    EXPECT_LE(peak(*clip), 1.f);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadSynthValue,
    ::testing::Values(BadValueCase{"NegativeDuration", {{"duration", -1}}, 0.0},
                      BadValueCase{"HugeDuration", {{"duration", 1e9}}, 60.0},
                      BadValueCase{"TextVolume", {{"volume", "loud"}, {"duration", 0.1}}, 0.1},
                      BadValueCase{"VolumeAboveOne", {{"volume", 7}, {"duration", 0.1}}, 0.1},
                      BadValueCase{"UnknownWave", {{"wave", "piano"}, {"duration", 0.1}}, 0.1},
                      BadValueCase{"UnknownField", {{"pitch", 3}, {"duration", 0.1}}, 0.1},
                      BadValueCase{"NotesNotAnArray", {{"notes", 440}, {"duration", 0.1}}, 0.1},
                      BadValueCase{"BadNoteIsARest", {{"notes", {440, "C4"}}, {"noteLength", 0.1}}, 0.2},
                      BadValueCase{"NotAnObject", json::array({1, 2}), 0.2}),
    [](const ::testing::TestParamInfo<BadValueCase>& tp) { return std::string(tp.param.name); });

// The JSON breaks off inside an object, so the table can't be read. The name must still yield a
// clip that can be dereferenced, a silent one, with an error for the file and a warning for the
// name.
TEST(Synth, BrokenTableLogsAnErrorAndNamesStayUnknown) {
    TempAssets assets;
    assets.write("synth.json", "{\"click\": {");
    LogCapture log;
    EXPECT_TRUE(AudioClips::get("click")->isSilent());
    EXPECT_TRUE(log.contains(LogLevel::Error, "synth.json"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "click"));
}

TEST(Synth, ShippedSoundsAllRenderCleanly) {
    engine::Paths::setAssetsDir(ZH_SOURCE_ASSETS_DIR);
    // Clips cached from another assets directory must not answer for the shipped names. The same
    // call at the end keeps the shipped clips from reaching later tests.
    AudioClips::clear();
    std::ifstream in(std::string(ZH_SOURCE_ASSETS_DIR) + "/sounds/synth.json");
    auto table = json::parse(in);
    ASSERT_TRUE(table.is_object());
    for (const char* name : {"click", "coin", "music_bg", "music_ingame"}) EXPECT_TRUE(table.contains(name)) << name;
    LogCapture log;
    for (const auto& [name, description] : table.items()) {
        auto clip = AudioClips::get(name);
        EXPECT_GT(clip->length(), 0.0) << name;
        EXPECT_GT(peak(*clip), 0.f) << name;
    }
    EXPECT_EQ(log.lines().size(), 0u) << (log.lines().empty() ? "" : log.lines().front().text);
    AudioClips::clear();
    engine::Paths::reset();
}

// Two channels at 22050 Hz differ from what the synth makes, so both values have to travel in the
// bytes. The samples include both ends of the range, and the tolerance of 1/16384 is two steps of
// a 16-bit scale of 1/32768.
TEST(WavCodec, EncodedClipDecodesToTheSameSamples) {
    auto clip = std::make_shared<engine::AudioClip>("x", std::vector<float>{0.f, 0.5f, -0.5f, 1.f, -1.f, 0.25f}, 2,
                                                    22050);
    auto bytes = engine::wav::encode16(*clip);
    std::string error;
    auto back = engine::wav::decode("x", bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->channels(), 2);
    EXPECT_EQ(back->sampleRate(), 22050);
    ASSERT_EQ(back->samples().size(), clip->samples().size());
    for (std::size_t i = 0; i < clip->samples().size(); ++i)
        EXPECT_NEAR(back->samples()[i], clip->samples()[i], 1.0 / 16384) << i;
}

} // namespace
