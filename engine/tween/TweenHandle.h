#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <string>

namespace engine {

// Weak handle to a tween, returned by every factory in Tweens. Safe to keep and call after
// the tween has ended: it then reads inactive and its calls do nothing. The setup calls
// chain and belong before the tween starts (its first frame after the delay):
//   Tweens::moveX(obj, 4.f, 0.5f).setEase(Ease::OutCubic).setDelay(0.2f).onComplete([] { ... });
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    // Not yet finished, killed, or stopped by its target's destruction.
    bool isActive() const;
    // Active and not paused (a tween waiting out its delay is playing).
    bool isPlaying() const;
    // With complete, jumps to the end value and calls onComplete first.
    void kill(bool complete = false);
    void pause();
    void play();
    // Seconds into the current loop, and one loop's length (a speed-based tween knows its
    // length once started). Zero for a tween that is gone.
    float elapsed() const;
    float duration() const;
    int completedLoops() const;

    TweenHandle& setEase(Ease ease);
    TweenHandle& setDelay(float seconds);
    // Plays in all; -1 loops forever.
    TweenHandle& setLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& setUpdate(TimeBase timeBase);
    TweenHandle& setIgnoreTimeScale(bool ignore);
    // The factory's duration becomes a speed (units or degrees per second).
    TweenHandle& setSpeedBased(bool speedBased = true);
    // The factory's end value becomes an offset from the start value.
    TweenHandle& setRelative(bool relative = true);
    // Starts from this value instead of the target's current one.
    TweenHandle& from(TweenValue value);
    TweenHandle& onStart(Tween::Callback callback);
    TweenHandle& onUpdate(Tween::Callback callback);
    TweenHandle& onComplete(Tween::Callback callback);
    TweenHandle& setId(std::string id);
    // Ties the tween to a target: it stops with the target and killAll(target) reaches it.
    TweenHandle& setTarget(TweenTarget target);

    std::string id() const;

private:
    friend class Sequence;

    std::shared_ptr<Tween> lock() const;
    // The tween if it can still be set up; logs when it already started.
    std::shared_ptr<Tween> setup(const char* what) const;

    std::weak_ptr<Tween> tween_;
};

} // namespace engine
