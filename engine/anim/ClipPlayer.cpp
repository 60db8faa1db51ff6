/*
 * Advances a clip's time, firing the events crossed on the way and then sampling the pose. Both
 * play and stop bump a generation number, which is how a step notices that an event callback has
 * taken over the player and drops its remaining work.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ClipPlayer::play(const AnimationClip& clip, float time) {
    clip_ = &clip;
    time_ = std::max(0.f, time);
    playing_ = true;
    ++generation_;
    const double duration = clip.duration;
    clip.sample(static_cast<float>(clip.loop && duration > 0.0 ? std::fmod(time_, duration) : std::min(time_, duration)));
}

// Covers from up to but not including to, so an event on the boundary of two steps fires only in
// the later one. The inclusive form is for the end of a pass, which has no later step.
bool ClipPlayer::fireEvents(double from, double to, bool inclusive) {
    const std::uint64_t generation = generation_;
    const auto& events = clip_->events;
    auto it = std::lower_bound(events.begin(), events.end(), from,
                               [](const ClipEvent& e, double t) { return static_cast<double>(e.time) < t; });
    for (; it != events.end(); ++it) {
        const double t = it->time;
        if (inclusive ? t > to : t >= to) break;
        it->fire();
        if (generation_ != generation) return false;
    }
    return true;
}

ClipPlayer::Step ClipPlayer::advance(double delta) {
    Step step;
    if (!playing_ || !clip_ || delta <= 0.0) return step;
    const AnimationClip& clip = *clip_;
    const double duration = clip.duration;
    const double from = time_;
    const double to = from + delta;
    const std::uint64_t generation = generation_;
    if (!clip.loop || duration <= 0.0) {
        // Written before events fire, so a callback that calls play keeps its own start time.
        time_ = std::min(to, std::max(duration, 0.0));
        const bool ends = to >= duration;
        if (!fireEvents(from, ends ? duration : to, ends)) return {0, true};
        if (ends) {
            playing_ = false;
            step.passesEnded = 1;
        }
        clip.sample(static_cast<float>(time_));
        return step;
    }
    time_ = to;
    double passStart = std::floor(from / duration) * duration;
    // Rounding can place the start one pass too low, which would end the same pass twice.
    if (passStart + duration <= from) passStart += duration;
    double t = from;
    // With duration 2, going from 1.5 to 4.5 fires 1.5 to 2, 0 to 2, then 0 to 0.5: two passes
    // ended, posed at 0.5.
    while (t < to) {
        const double passEnd = passStart + duration;
        const bool ends = to >= passEnd;
        if (!fireEvents(t - passStart, ends ? duration : to - passStart, ends)) return {step.passesEnded, true};
        if (!ends) break;
        ++step.passesEnded;
        t = passStart = passEnd;
    }
    if (generation_ == generation) clip.sample(static_cast<float>(std::fmod(time_, duration)));
    return step;
}

} // namespace engine
