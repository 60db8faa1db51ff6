#pragma once

#include "engine/anim/AnimationCallbacks.h"
#include "engine/anim/SkeletonData.h"

#include <memory>
#include <string>

namespace engine {

class AnimationState;

// One animation playing (or queued) on a track of an AnimationState. The state owns it; the
// pointer handed out stays valid while the entry is current or queued, and after its end
// callback until the state's next update or its next change made outside a callback.
class TrackEntry final {
public:
    // Only the state makes entries.
    class Key {
        friend class AnimationState;
        Key() = default;
    };
    TrackEntry(Key, AnimationState& state, std::shared_ptr<const SkeletonData> data, const Animation& animation, int track, bool loop);
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const Animation& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    bool isEmptyAnimation() const;
    int trackIndex() const { return track_; }

    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    // Seconds since the entry started, every loop included. During callbacks it reads the
    // time the current update advances to. Writing it jumps there: events and completions
    // between the old and the new time do not fire, and the update in progress, if any,
    // stops advancing this entry. Negative values read as 0.
    float trackTime() const { return static_cast<float>(trackTime_); }
    void setTrackTime(float seconds);
    // The time within the animation: wrapped when looping, held at the end when not.
    float animationTime() const { return static_cast<float>(animation_->localTime(trackTime_, loop_)); }
    float animationEnd() const { return animation_->duration; }
    float duration() const { return animation_->duration; }
    // Played once through (for looping entries: at least one loop done).
    bool isComplete() const { return trackTime_ >= animation_->duration; }

    // Multiplies the state's time for this entry; 0 holds it.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    // For queued entries: when to take over. Above 0, that many seconds after the previous
    // entry started; otherwise at the end of the previous entry's current loop (or its end
    // when not looping) plus the delay, so 0 means right as it completes.
    float delay() const { return delay_; }

    // Seconds over which this entry fades in from the one it replaced; 0 cuts.
    float mixDuration() const { return mixDuration_; }
    void setMixDuration(float seconds) { mixDuration_ = seconds < 0.f ? 0.f : seconds; }

    bool started() const { return started_; }
    bool ended() const { return ended_; }
    // The entry queued to follow this one, if any.
    TrackEntry* next() const;

    // Called for this entry only, before the state's own listeners.
    AnimationCallbacks<TrackEntry&> onStart, onInterrupt, onEnd, onComplete;
    AnimationCallbacks<TrackEntry&, const Event&> onEvent;

private:
    friend class AnimationState;

    AnimationState* state_;
    std::shared_ptr<const SkeletonData> data_; // keeps the animation alive with the entry
    const Animation* animation_;
    int track_;
    bool loop_;
    double trackTime_ = 0.0;
    float timeScale_ = 1.f;
    float delay_ = 0.f;
    float mixDuration_ = 0.f;
    double switchAt_ = 0.0; // the previous entry's track time at which this one takes over
    bool switchResolved_ = false;
    bool started_ = false;
    bool ended_ = false;
    bool timeWritten_ = false;
};

} // namespace engine
