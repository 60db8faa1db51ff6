/*
 * Runs the life of a tween: advance() waits out the delay, starts it once, then lets the subclass
 * play the time left and calls onComplete when play() reports the end. Value tweens play through
 * stepLoops(), which turns elapsed time into an eased factor for apply(). User callbacks can kill
 * the tween or destroy its target, so the done flag and the target are checked again after each
 * one before going on.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <limits>

namespace engine {

double Tween::span() const {
    if (settings_.loops < 0) return std::numeric_limits<double>::infinity();
    return settings_.delay + duration_ * settings_.loops;
}

void Tween::advance(double dt) {
    if (paused_ || !stillRunning()) return;
    if (!started_) {
        delayElapsed_ += dt;
        if (delayElapsed_ + kTimeEpsilon < settings_.delay) return;
        // Time past the delay goes into the first step: with a 0.2 s delay and 0.25 s gathered,
        // the tween starts 0.05 s in.
        dt = std::max(0.0, delayElapsed_ - settings_.delay);
        if (!startNow()) return;
    }
    if (!play(dt) || done_) return;
    done_ = true;
    if (onComplete_ && target_.alive()) onComplete_();
}

void Tween::kill(bool complete) {
    if (done_) return;
    if (!complete || !target_.alive()) {
        done_ = true;
        return;
    }
    // A tween killed during its delay still has to capture its start and end values before it can
    // jump to the end.
    if (!started_ && !startNow()) return;
    // Marked first so that a callback killing this tween again does nothing.
    done_ = true;
    jumpToEnd();
    if (onComplete_ && target_.alive()) onComplete_();
}

int Tween::killTargeted(std::int64_t instanceId, bool complete) {
    if (done_ || !target_.is(instanceId)) return 0;
    kill(complete);
    return 1;
}

bool Tween::targets(std::int64_t instanceId) const { return !done_ && target_.is(instanceId); }

void Tween::setFrom(const TweenValue&) { Log::warning("from() applies to value tweens only; ignored"); }

bool Tween::startNow() {
    // Set before begin() and onStart, so that a callback completing this tween does not start it a
    // second time.
    started_ = true;
    begin();
    return fire(onStart_);
}

bool Tween::stillRunning() {
    if (done_) return false;
    if (target_.alive()) return true;
    done_ = true;
    return false;
}

bool Tween::fire(const Callback& callback) {
    if (!stillRunning()) return false;
    if (callback) callback();
    return stillRunning();
}

bool Tween::stepLoops(double dt) {
    elapsed_ += dt;
    for (;;) {
        if (elapsed_ + kTimeEpsilon < duration_) {
            apply(loopFactor(completedLoops_, elapsed_ / duration_));
            fireUpdate();
            return false;
        }
        // A long step can finish several loops: with 0.5 s loops and 1.2 s elapsed, two are
        // counted and the third is applied at 0.2 / 0.5 = 0.4.
        ++completedLoops_;
        if (settings_.loops >= 0 && completedLoops_ >= settings_.loops) {
            elapsed_ = duration_;
            apply(finalFactor());
            // False when onUpdate killed the tween or its target is gone, which keeps advance()
            // from calling onComplete.
            return fireUpdate();
        }
        if (duration_ <= kTimeEpsilon) {
            // An endless loop of zero length: one loop a frame rather than a hang.
            elapsed_ = 0.0;
            apply(loopFactor(completedLoops_, 0.0));
            fireUpdate();
            return false;
        }
        elapsed_ -= duration_;
    }
}

float Tween::finalFactor() const {
    // Loops count from 0, so the last of two is loop 1; under Yoyo that one runs backwards and the
    // tween ends on its start value.
    int last = settings_.loops < 0 ? completedLoops_ : std::max(settings_.loops, 1) - 1;
    return loopFactor(last, 1.0);
}

float Tween::loopFactor(int loop, double t) const {
    const float progress = static_cast<float>(t);
    switch (settings_.loopType) {
    case LoopType::Yoyo:
        return evaluateEase(settings_.ease, loop % 2 == 1 ? 1.f - progress : progress);
    case LoopType::Incremental:
        // Each finished loop adds a whole start-to-end distance: halfway through loop 2 with a
        // linear curve gives 2.5.
        return static_cast<float>(loop) + evaluateEase(settings_.ease, progress);
    case LoopType::Restart:
        break;
    }
    return evaluateEase(settings_.ease, progress);
}

double Tween::durationForSpeed(float distance, double speed) {
    // Written as a negation so that NaN is caught as well.
    if (!(speed > 0.0)) {
        Log::warning("speed-based tween with speed ", speed, "; it completes at once");
        return 0.0;
    }
    return distance / speed;
}

} // namespace engine
