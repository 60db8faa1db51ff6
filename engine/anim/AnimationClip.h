#pragma once

#include <functional>
#include <vector>

namespace engine {

// A key of a clip curve.
struct ClipKey {
    float time = 0.f;
    float value = 0.f;
};

// One float property over time, written through a setter (a scale, an alpha, a fill).
struct ClipCurve {
    std::function<void(float)> set;
    std::vector<ClipKey> keys; // increasing time
    bool stepped = false;

    // Held before the first key and after the last; linear between keys unless stepped.
    float sample(float time) const;
};

struct ClipEvent {
    float time = 0.f;
    std::function<void()> fire;
};

// A keyframed clip for simple motion of panels and props (not skeletal), built in code by
// whoever owns the properties it drives. Events at the duration are the clip-end events.
struct AnimationClip {
    float duration = 0.f;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events; // kept in time order

    // Keys are put in time order; a curve without keys or setter is ignored.
    AnimationClip& addCurve(std::function<void(float)> set, std::vector<ClipKey> keys, bool stepped = false);
    // Times are clamped into 0..duration.
    AnimationClip& addEvent(float time, std::function<void()> fire);
    AnimationClip& addEndEvent(std::function<void()> fire) { return addEvent(duration, std::move(fire)); }

    // Writes every curve's value at `time`.
    void sample(float time) const;
};

} // namespace engine
