#pragma once

#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class SynthWave { Sine, Square, Saw, Triangle, Noise };

// A sound described in data (assets/sounds/synth.json maps names to these). Every field is
// optional; a bad value is logged and replaced by its default. JSON keys are the field names:
//   "wave"        "sine" | "square" | "saw" | "triangle" | "noise"
//   "freq"        Hz at the start, 1..44100 (noise: new random values per second; 44100 is white)
//   "freqEnd"     Hz at the end: an exponential sweep from freq; absent or 0 for a steady pitch
//   "duration"    seconds, 0..60 (ignored when "notes" is given)
//   "volume"      peak amplitude 0..1
//   "attack"      seconds of linear rise at the start (of each note)
//   "decay"       seconds of linear fall at the end (of each note)
//   "notes"       Hz of successive notes, 0 for a rest; each lasts noteLength and gets the
//                 envelope; freq and freqEnd are then unused
//   "noteLength"  seconds per note
//   "seed"        noise generator seed, so a noise sound is the same on every run
struct SynthSound {
    SynthWave wave = SynthWave::Sine;
    double freq = 440.0;
    double freqEnd = 0.0;
    double duration = 0.2;
    double volume = 0.5;
    double attack = 0.005;
    double decay = 0.05;
    std::vector<double> notes;
    double noteLength = 0.15;
    std::uint32_t seed = 1;

    static SynthSound fromJson(const std::string& name, const nlohmann::json& description);
    double totalDuration() const;
    // Mono samples at AudioClip::kSampleRate.
    ClipPtr render(std::string name) const;
};

} // namespace engine
