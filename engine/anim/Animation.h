#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {

class Skeleton;

// A named moment of an animation, with an optional payload; the game keys its hit boxes,
// shots and sounds on these ("start_attack", "end_attack", "attack", "on").
struct Event {
    std::string name;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
    float time = 0.f; // seconds into the animation
};

// One key of a bone property. `value` holds the property's components (rotate: angle;
// translate and scale: x, y; colour: r, g, b, a). A stepped key holds its value until the
// next key instead of blending towards it.
struct Keyframe {
    float time = 0.f;
    std::array<float, 4> value{};
    bool stepped = false;
};

// The keys of one property of one bone, in strictly increasing time.
//   Rotate     degrees added to the bone's set-up rotation
//   Translate  added to the set-up position, in the parent bone's space
//   Scale      multiplies the set-up scale
//   Color      the bone's colour, multiplied with its skin colour when drawn
struct Timeline {
    enum class Kind { Rotate, Translate, Scale, Color };
    Kind kind = Kind::Rotate;
    int bone = 0;
    std::vector<Keyframe> keys;

    // The property at `time`: held before the first key and after the last.
    std::array<float, 4> sample(float time) const;
};

struct Animation {
    std::string name;
    float duration = 0.f;
    std::vector<Timeline> timelines;
    std::vector<Event> events; // sorted by time

    // How apply blends with what the bones already hold: Replace blends from their current
    // pose (alpha 1 overwrites it), FromSetup from the set-up pose (fading a pose out).
    enum class Blend { Replace, FromSetup };

    // Poses the keyed properties at `time` (wrapped when looping, held at the end when not).
    // Properties this animation does not key are left alone.
    void apply(Skeleton& skeleton, double time, bool loop, float alpha = 1.f, Blend blend = Blend::Replace) const;
    // `time` mapped into 0..duration.
    double localTime(double time, bool loop) const;
};

} // namespace engine
