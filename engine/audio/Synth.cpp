/*
 * Turns a JSON sound description into a mono clip in two steps. fromJson() starts from the default
 * values and replaces the fields that are given, with a warning for what it has to clamp or
 * ignore. render() then goes sample by sample: it picks the note and its frequency, moves one
 * running phase on, and scales the wave by the volume and an envelope. Noise is seeded from the
 * description, so rendering it again gives the same samples.
 */
#include "engine/audio/Synth.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

// Limits a single tone and a whole run of notes alike. At 44100 samples a second, 60 s makes
// 2,646,000 floats, about 10 MB.
constexpr double kMaxDuration = 60.0;
// Takes effect only for notes shorter than about 0.0146 s; longer ones reach the limit of 60 s
// first.
constexpr std::size_t kMaxNotes = 4096;
// Noise uses the whole range: a new value every sample at 44100.
constexpr double kMaxFreq = 44100.0;

// Gives the fallback for a missing, non-numeric or non-finite value and the nearer limit for one
// out of range: a volume of 1.5 becomes 1. The fallback itself is not checked against the range.
double number(const std::string& name, const nlohmann::json& j, const char* key, double fallback, double lo,
              double hi) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) {
        Log::warning("sound '", name, "': \"", key, "\" is not a number; using ", fallback);
        return fallback;
    }
    double v = it->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) {
        double clamped = std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
        Log::warning("sound '", name, "': \"", key, "\" = ", v, " is outside ", lo, "..", hi, "; using ", clamped);
        return clamped;
    }
    return v;
}

SynthWave waveOf(const std::string& name, const nlohmann::json& j) {
    auto it = j.find("wave");
    if (it == j.end()) return SynthWave::Sine;
    static const std::pair<const char*, SynthWave> kWaves[] = {{"sine", SynthWave::Sine},
                                                               {"square", SynthWave::Square},
                                                               {"saw", SynthWave::Saw},
                                                               {"triangle", SynthWave::Triangle},
                                                               {"noise", SynthWave::Noise}};
    // A value that is not a string falls through to the same warning as an unknown word.
    if (it->is_string()) {
        for (const auto& [text, wave] : kWaves) {
            if (*it == text) return wave;
        }
    }
    Log::warning("sound '", name, "': unknown wave ", it->dump(), "; using sine");
    return SynthWave::Sine;
}

// One period of the wave at phase 0..1.
double shape(SynthWave wave, double phase) {
    switch (wave) {
    case SynthWave::Square: return phase < 0.5 ? 1.0 : -1.0;
    case SynthWave::Saw: return 2.0 * phase - 1.0;
    // Rises from -1 at phase 0 to 1 at 0.5, then falls back; at 0.75 the second half gives 3 - 3 =
    // 0.
    case SynthWave::Triangle: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    // Sine ends here; render() handles noise itself, since that needs a value held between
    // samples.
    default: return std::sin(2.0 * std::numbers::pi * phase);
    }
}

// Linear rise and fall, shortened together when they do not fit in the segment.
double envelope(double t, double length, double attack, double decay) {
    double sum = attack + decay;
    // One factor for both keeps their ratio: attack 0.3 and decay 0.1 in a segment of 0.2 s become
    // 0.15 and 0.05, so they meet without overlapping.
    if (sum > length && sum > 0.0) {
        attack *= length / sum;
        decay *= length / sum;
    }
    double gain = 1.0;
    if (attack > 0.0 && t < attack) gain = t / attack;
    if (decay > 0.0 && t > length - decay) gain = std::min(gain, (length - t) / decay);
    // Rounding at a note boundary can leave t slightly outside the segment, where a ramp would
    // turn negative.
    return std::clamp(gain, 0.0, 1.0);
}

} // namespace

SynthSound SynthSound::fromJson(const std::string& name, const nlohmann::json& j) {
    SynthSound s;
    if (!j.is_object()) {
        Log::warning("sound '", name, "': description is not an object; using a default beep");
        return s;
    }
    static const char* kKeys[] = {"wave",   "freq",  "freqEnd", "duration",   "volume",
                                  "attack", "decay", "notes",   "noteLength", "seed"};
    // Unknown fields are reported so that a misspelt one does not quietly leave its default in
    // force.
    for (const auto& [key, value] : j.items()) {
        if (std::find_if(std::begin(kKeys), std::end(kKeys), [&field = key](const char* k) { return field == k; }) ==
            std::end(kKeys))
            Log::warning("sound '", name, "': unknown field \"", key, "\" ignored");
    }
    s.wave = waveOf(name, j);
    s.freq = number(name, j, "freq", s.freq, 1.0, kMaxFreq);
    // 0 is allowed and means no sweep, since render() uses freqEnd only above 0.
    s.freqEnd = number(name, j, "freqEnd", s.freqEnd, 0.0, kMaxFreq);
    s.duration = number(name, j, "duration", s.duration, 0.0, kMaxDuration);
    s.volume = number(name, j, "volume", s.volume, 0.0, 1.0);
    s.attack = number(name, j, "attack", s.attack, 0.0, kMaxDuration);
    s.decay = number(name, j, "decay", s.decay, 0.0, kMaxDuration);
    // Read before the notes, whose loop needs it for the total length. The lower limit keeps
    // render() from dividing by a zero segment.
    s.noteLength = number(name, j, "noteLength", s.noteLength, 0.001, kMaxDuration);
    s.seed = static_cast<std::uint32_t>(number(name, j, "seed", s.seed, 0.0, 4294967295.0));
    if (auto it = j.find("notes"); it != j.end()) {
        if (!it->is_array()) {
            Log::warning("sound '", name, "': \"notes\" is not an array; ignored");
        } else {
            for (const auto& note : *it) {
                // Tests the length with this note added: at 0.5 s each, 120 notes make exactly 60
                // s, and the 121st is dropped with all after it.
                if (s.notes.size() == kMaxNotes || (s.notes.size() + 1) * s.noteLength > kMaxDuration) {
                    Log::warning("sound '", name, "': notes past ", kMaxDuration, " s or ", kMaxNotes, " dropped");
                    break;
                }
                if (note.is_number() && note.get<double>() >= 0.0 && note.get<double>() <= 20000.0) {
                    s.notes.push_back(note.get<double>());
                } else {
                    Log::warning("sound '", name, "': note ", note.dump(), " is not 0..20000 Hz; a rest instead");
                    // A rest keeps the note's place, so the later ones stay on time.
                    s.notes.push_back(0.0);
                }
            }
        }
    }
    return s;
}

double SynthSound::totalDuration() const {
    return notes.empty() ? duration : static_cast<double>(notes.size()) * noteLength;
}

ClipPtr SynthSound::render(std::string name) const {
    const double rate = AudioClip::kSampleRate;
    const auto frames = static_cast<std::size_t>(std::llround(totalDuration() * rate));
    std::vector<float> samples(frames);
    std::minstd_rand noise(seed == 0 ? 1u : seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    // Drawn ahead of the loop, so noise has a value before its phase first wraps.
    double held = uniform(noise);
    double phase = 0.0;
    const double segment = notes.empty() ? duration : noteLength;
    for (std::size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / rate;
        // Rounding could put the last samples one note too far, so the index is capped.
        std::size_t note = notes.empty() ? 0 : std::min(notes.size() - 1, static_cast<std::size_t>(t / segment));
        double local = t - static_cast<double>(note) * segment;
        double f = freq;
        if (!notes.empty()) {
            f = notes[note];
        } else if (freqEnd > 0.0 && segment > 0.0) {
            // The sweep is exponential, so pitch moves evenly in octaves: from 400 to 1600 Hz it
            // passes 800 halfway.
            f = freq * std::pow(freqEnd / freq, local / segment);
        }
        // For a rest the buffer is already zero, and the phase waits for the next note.
        if (f <= 0.0) continue;
        // Adding up steps keeps the wave continuous when the frequency changes; computing the
        // phase as f * t would jump there and click.
        phase += f / rate;
        double value;
        if (wave == SynthWave::Noise) {
            // Noise holds each value for one period: at 4410 Hz a new one comes about every 10
            // samples.
            if (phase >= 1.0) held = uniform(noise);
            value = held;
        } else {
            value = shape(wave, phase - std::floor(phase));
        }
        // Keeps only the fraction, so that reaching 1 again marks the next period for the noise.
        phase -= std::floor(phase);
        samples[i] = static_cast<float>(std::clamp(value * volume * envelope(local, segment, attack, decay), -1.0, 1.0));
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

} // namespace engine
