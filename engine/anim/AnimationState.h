#pragma once

#include "engine/anim/AnimationCallbacks.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton;

// Plays animations of one skeleton asset on numbered tracks; higher tracks pose over lower
// ones. update() advances time and raises the callbacks, apply() poses a skeleton. Free of
// world or UI concerns, so world and UI skeletons both drive one.
//
// Callbacks, each on the entry first and then on the state:
//   start      the entry's first update (so listeners added to a fresh entry hear it)
//   event      each event the animation passes, once per pass, however long the frame
//   complete   each loop's end; once at the end for an entry that does not loop
//   interrupt  another entry replaced this started one on its track
//   end        the state lets go of the entry: replaced, cleared, or a queued entry
//              dropped before it ever started
// An event fires when the track time passes it: in the update whose advance runs from at or
// before its time to after it (one exactly at an animation's end fires with that end).
// Within one update, per track: an entry's events up to its end, then its complete, then
// (when a queued entry takes over) interrupt and end of the old, start of the new and the new
// entry's events in the rest of the frame. A frame spanning several loops raises each loop's
// events and complete in order.
//
// Listeners may subscribe, unsubscribe, and set, queue or clear animations from inside a
// callback. An entry set from a callback starts at the next update; a track time written from
// a callback stops that entry's advance for the rest of the update. Events between the old and
// new time of a written track time never fire.
//
// Bones keep whatever an animation last wrote to them: properties the current animations do
// not key are left alone (call Skeleton::setToSetupPose to reset them). A mix fades the old
// entry's pose towards the set-up pose while the new one fades in.
class AnimationState final {
public:
    static constexpr int kMaxTracks = 16;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }
    // Clears every track (raising their end callbacks), then plays from the new asset.
    void setData(std::shared_ptr<const SkeletonData> data);

    // Replaces the track's current and queued entries. An unknown name logs a warning and
    // changes nothing (nullptr).
    TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    // Queues after the track's last entry (see TrackEntry::delay); on an empty track it plays
    // at once, the delay unused.
    TrackEntry* addAnimation(int track, std::string_view name, bool loop, float delay);
    // The empty animation poses nothing: with a mix, the track fades back to the set-up pose.
    TrackEntry* setEmptyAnimation(int track, float mixDuration);
    TrackEntry* addEmptyAnimation(int track, float mixDuration, float delay);
    void setEmptyAnimations(float mixDuration);
    void clearTrack(int track);
    void clearTracks();

    TrackEntry* getCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Multiplies every track's time; 0 freezes the state.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    // Mix duration given to new entries.
    float defaultMix() const { return defaultMix_; }
    void setDefaultMix(float seconds) { defaultMix_ = seconds < 0.f ? 0.f : seconds; }

    void update(float deltaSeconds);
    void apply(Skeleton& skeleton) const;

    AnimationCallbacks<TrackEntry&> onStart, onInterrupt, onEnd, onComplete;
    AnimationCallbacks<TrackEntry&, const Event&> onEvent;

    // The animation behind setEmptyAnimation, named "<empty>", zero long.
    static const Animation& emptyAnimation();

private:
    friend class TrackEntry;

    struct Mix {
        const Animation* animation = nullptr;
        double time = 0.0;
        bool loop = false;
        float timeScale = 1.f;
        double elapsed = 0.0;
    };
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
        Mix mix;
    };
    struct Notice {
        enum class Kind { Start, Interrupt, End, Complete, Event };
        Kind kind;
        TrackEntry* entry;
        const Event* event;
    };

    bool usableTrack(int track) const;
    std::unique_ptr<TrackEntry> makeEntry(int track, const Animation& animation, bool loop);
    TrackEntry* replaceCurrent(int track, std::unique_ptr<TrackEntry> entry);
    TrackEntry* enqueue(int track, std::unique_ptr<TrackEntry> entry);
    // Posts (without delivering) the entry's interrupt and end.
    void retire(std::unique_ptr<TrackEntry> entry, bool interrupted);
    void freeRetired();

    TrackEntry* currentOf(int track) const;
    TrackEntry* firstQueued(int track) const;
    TrackEntry* nextOf(const TrackEntry& entry) const;
    bool mixing(const Track& track) const;
    void advanceMix(Track& track, double delta);
    void advanceTrack(int track, TrackEntry* entry, double delta);
    double switchTime(const TrackEntry& current, TrackEntry& next) const;
    bool advanceEntry(TrackEntry& entry, double from, double to);
    bool fireEvents(TrackEntry& entry, double from, double to, bool inclusive);
    bool stillAdvancing(const TrackEntry& entry) const;

    // Posting queues a callback; draining delivers the queue in order unless a delivery is
    // already under way further up the stack, which then delivers it. So the callbacks one
    // change causes arrive together, and those caused from inside a callback follow it.
    void post(Notice::Kind kind, TrackEntry* entry, const Event* event = nullptr);
    void notify(Notice::Kind kind, TrackEntry* entry, const Event* event = nullptr);
    void drain();
    void deliver(const Notice& notice);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> retired_;
    std::deque<Notice> notices_;
    std::vector<TrackEntry*> snapshot_;
    float timeScale_ = 1.f;
    float defaultMix_ = 0.f;
    bool draining_ = false;
    bool updating_ = false;
    mutable bool warnedSkeleton_ = false;
};

} // namespace engine
