#pragma once

#include "engine/tween/TweenSettings.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenValue.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// One running animation, owned by the TweenSystem or by the sequence it was placed in.
// Game code reaches it through a TweenHandle. This base holds what every kind shares: the
// delay, pause, callbacks, the target's liveness, killing and the loop clock.
//
// Callbacks may kill any tween (this one included) or start new ones: a killed tween is
// only marked here and freed by the system after its pass.
class Tween {
public:
    using Callback = std::function<void()>;

    explicit Tween(double duration) : duration_(duration) {}
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenSettings& settings() { return settings_; }
    const TweenSettings& settings() const { return settings_; }
    const TweenTarget& target() const { return target_; }
    void setTarget(TweenTarget target) { target_ = std::move(target); }
    void setOnStart(Callback f) { onStart_ = std::move(f); }
    void setOnUpdate(Callback f) { onUpdate_ = std::move(f); }
    void setOnComplete(Callback f) { onComplete_ = std::move(f); }

    bool done() const { return done_; }
    bool started() const { return started_; }
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    bool inSequence() const { return inSequence_; }
    void setInSequence() { inSequence_ = true; }

    // One loop, in seconds; a speed-based tween knows it once it has started.
    double duration() const { return duration_; }
    // Time into the current loop.
    double elapsed() const { return elapsed_; }
    int completedLoops() const { return completedLoops_; }
    // From the start of the delay to the end of the last loop; infinite for endless loops.
    double span() const;

    // Moves the tween on by dt seconds of its time base (the sequence's, inside one).
    void advance(double dt);
    // Stops the tween. With complete it first jumps to its end value and calls onComplete
    // (only while its target lives).
    void kill(bool complete = false);
    // Kills this tween (and, for a sequence, the tweens in it) when it animates the target.
    virtual int killTargeted(std::int64_t instanceId, bool complete);
    // Still running on the target (itself or, for a sequence, one of its tweens).
    virtual bool targets(std::int64_t instanceId) const;

    virtual void setFrom(const TweenValue& value);
    virtual bool acceptsLoops() const { return true; }

    static constexpr double kTimeEpsilon = 1e-5;

protected:
    // Called once the delay is over, before onStart: capture start values here.
    virtual void begin() {}
    // Plays dt seconds; true once the end is reached.
    virtual bool play(double dt) = 0;
    // Puts the tween at its end (kill with complete).
    virtual void jumpToEnd() = 0;
    // Writes the value for an eased factor (0 start, 1 end, beyond for overshoot and loops).
    virtual void apply(float /*factor*/) {}

    // The loop clock of value tweens: advances, applies and calls onUpdate.
    bool stepLoops(double dt);
    float finalFactor() const;
    // False when the target is gone (the tween is then stopped silently) or the tween was
    // killed; callers bail out on false.
    bool stillRunning();
    bool fire(const Callback& callback);
    bool fireUpdate() { return fire(onUpdate_); }
    // Seconds a speed-based tween takes over a distance; a speed that is not positive is
    // logged and finishes the tween at once.
    static double durationForSpeed(float distance, double speed);

    double duration_ = 0.0;
    double elapsed_ = 0.0;

private:
    bool startNow();
    float loopFactor(int loop, double t) const;

    TweenSettings settings_;
    TweenTarget target_;
    Callback onStart_, onUpdate_, onComplete_;
    double delayElapsed_ = 0.0;
    int completedLoops_ = 0;
    bool started_ = false;
    bool done_ = false;
    bool paused_ = false;
    bool inSequence_ = false;
};

} // namespace engine
