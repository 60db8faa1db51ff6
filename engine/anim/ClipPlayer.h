#pragma once

#include "engine/anim/AnimationClip.h"

#include <cstdint>

namespace engine {

// Plays one AnimationClip at a time: time, events and posing, shared by Animator and
// LegacyAnimation. Events fire once per pass however long the step; a one-shot clip stops at
// its end, posed on its last frame. The clip must outlive its playing.
class ClipPlayer final {
public:
    // Starts from `time` and poses the clip there at once.
    void play(const AnimationClip& clip, float time = 0.f);
    void stop() {
        playing_ = false;
        ++generation_;
    }

    bool playing() const { return playing_; }
    const AnimationClip* clip() const { return clip_; }
    // Seconds since the clip started, loops included.
    double time() const { return time_; }

    struct Step {
        int passesEnded = 0;
        // An event callback played or stopped this player; the rest of the step was dropped.
        bool interrupted = false;
    };
    Step advance(double delta);

private:
    bool fireEvents(double from, double to, bool inclusive);

    const AnimationClip* clip_ = nullptr;
    double time_ = 0.0;
    bool playing_ = false;
    std::uint64_t generation_ = 0;
};

} // namespace engine
