/*
 * Moves each track's current entry through time, turns the events, loop ends and takeovers it
 * passes into notices, and poses a skeleton from the result. An update advances the mixes first,
 * then each track's entry, splitting the frame where a queued entry takes over. Callbacks run from
 * a single notice queue and may change tracks in the middle of an advance, so the advancing code
 * checks after delivering one that its entry is still current. Entries that leave a track wait in
 * retired_ until no update or delivery is running, because notices and callers up the stack still
 * point at them.
 */
#include "engine/anim/AnimationState.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Which loop a track time falls in, robust to the rounding of k × duration: a time that sits
// exactly on a loop's end always belongs to the next loop.
std::int64_t loopIndex(double time, double duration) {
    // The quotient can round to the wrong side of a loop boundary, so it is checked against the
    // same k × duration products that advanceEntry uses as loop bounds. With duration 0.5 and time
    // 1.5, k is 3: the time opens loop 3 instead of closing loop 2.
    auto k = static_cast<std::int64_t>(std::floor(time / duration));
    if (static_cast<double>(k + 1) * duration <= time) ++k;
    else if (static_cast<double>(k) * duration > time) --k;
    return k;
}

// Clears the flag on every way out, including an exception thrown by a listener; a flag left set
// would block later updates or deliveries. It does not restore an earlier value, so it must not be
// nested on one flag, and both users test the flag first.
struct FlagScope {
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    bool& flag;
};

} // namespace

const Animation& AnimationState::emptyAnimation() {
    static const Animation empty{"<empty>", 0.f, {}, {}};
    return empty;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) data_ = SkeletonJson::fallback("");
}

AnimationState::~AnimationState() = default;

void AnimationState::setData(std::shared_ptr<const SkeletonData> data) {
    // Tracks are cleared while the old asset is still held, because their mixes point straight at
    // its animations.
    clearTracks();
    data_ = data ? std::move(data) : SkeletonJson::fallback("");
}

bool AnimationState::usableTrack(int track) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::warning("AnimationState '", data_->name, "': track ", track, " is outside 0..", kMaxTracks - 1);
    return false;
}

std::unique_ptr<TrackEntry> AnimationState::makeEntry(int track, const Animation& animation, bool loop) {
    auto entry = std::make_unique<TrackEntry>(TrackEntry::Key{}, *this, data_, animation, track, loop);
    entry->mixDuration_ = defaultMix_;
    return entry;
}

TrackEntry* AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = data_->findAnimation(name);
    if (!animation) {
        Log::warning("AnimationState '", data_->name, "': no animation '", name, "' to set on track ", track);
        return nullptr;
    }
    if (!usableTrack(track)) return nullptr;
    freeRetired();
    return replaceCurrent(track, makeEntry(track, *animation, loop));
}

TrackEntry* AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = data_->findAnimation(name);
    if (!animation) {
        Log::warning("AnimationState '", data_->name, "': no animation '", name, "' to queue on track ", track);
        return nullptr;
    }
    if (!usableTrack(track)) return nullptr;
    freeRetired();
    auto entry = makeEntry(track, *animation, loop);
    entry->delay_ = delay;
    return enqueue(track, std::move(entry));
}

TrackEntry* AnimationState::setEmptyAnimation(int track, float mixDuration) {
    if (!usableTrack(track)) return nullptr;
    freeRetired();
    auto entry = makeEntry(track, emptyAnimation(), false);
    // The fade length belongs to the incoming entry: mixing() and apply() read it from the track's
    // current entry, not from the one fading out.
    entry->setMixDuration(mixDuration);
    return replaceCurrent(track, std::move(entry));
}

TrackEntry* AnimationState::addEmptyAnimation(int track, float mixDuration, float delay) {
    if (!usableTrack(track)) return nullptr;
    freeRetired();
    auto entry = makeEntry(track, emptyAnimation(), false);
    entry->setMixDuration(mixDuration);
    entry->delay_ = delay;
    return enqueue(track, std::move(entry));
}

void AnimationState::setEmptyAnimations(float mixDuration) {
    for (int i = 0; i < trackCount(); ++i) {
        if (currentOf(i)) setEmptyAnimation(i, mixDuration);
    }
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || track >= trackCount()) return;
    freeRetired();
    Track& t = tracks_[static_cast<std::size_t>(track)];
    // Current and queue are moved out before anything is delivered, so a listener finds the track
    // already empty and can set a new animation on it. The reference t must not be used after
    // drain(), since a listener may grow tracks_.
    auto old = std::move(t.current);
    auto queued = std::move(t.queue);
    t.queue.clear();
    t.mix = {};
    if (old) retire(std::move(old), false);
    for (auto& entry : queued) retire(std::move(entry), false);
    drain();
}

void AnimationState::clearTracks() {
    for (int i = 0; i < trackCount(); ++i) clearTrack(i);
}

TrackEntry* AnimationState::getCurrent(int track) const { return currentOf(track); }

TrackEntry* AnimationState::replaceCurrent(int track, std::unique_ptr<TrackEntry> entry) {
    if (track >= trackCount()) tracks_.resize(static_cast<std::size_t>(track) + 1);
    Track& t = tracks_[static_cast<std::size_t>(track)];
    auto old = std::move(t.current);
    auto queued = std::move(t.queue);
    // A moved-from deque is valid but not guaranteed to be empty.
    t.queue.clear();
    // The mix copies what it needs from the outgoing entry, so the fade continues after that entry
    // is freed. A track holds one mix only: replacing an entry in the middle of a fade drops the
    // older pose at once.
    if (old) t.mix = Mix{old->animation_, old->trackTime_, old->loop_, old->timeScale_, 0.0};
    TrackEntry* fresh = entry.get();
    t.current = std::move(entry);
    if (old) retire(std::move(old), true);
    for (auto& dropped : queued) retire(std::move(dropped), false);
    drain();
    // A listener may have replaced the new entry during drain(). The pointer is still valid then,
    // because the entry sits in retired_ and nothing is freed while draining.
    return fresh;
}

TrackEntry* AnimationState::enqueue(int track, std::unique_ptr<TrackEntry> entry) {
    if (!currentOf(track)) return replaceCurrent(track, std::move(entry));
    TrackEntry* queued = entry.get();
    tracks_[static_cast<std::size_t>(track)].queue.push_back(std::move(entry));
    return queued;
}

void AnimationState::retire(std::unique_ptr<TrackEntry> entry, bool interrupted) {
    TrackEntry* gone = entry.get();
    gone->ended_ = true;
    // Keeps the entry alive for the notices posted below, which hold bare pointers. Callers drain
    // only after the track is in its new state, so listeners see the change completed.
    retired_.push_back(std::move(entry));
    if (interrupted && gone->started_) post(Notice::Kind::Interrupt, gone);
    post(Notice::Kind::End, gone);
}

void AnimationState::freeRetired() {
    // Callers that clear or set tracks run this first, so a replaced entry outlives its end
    // callback until a later call or the end of an update.
    if (!draining_ && !updating_) retired_.clear();
}

TrackEntry* AnimationState::currentOf(int track) const {
    if (track < 0 || track >= trackCount()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].current.get();
}

TrackEntry* AnimationState::firstQueued(int track) const {
    if (track < 0 || track >= trackCount()) return nullptr;
    const auto& queue = tracks_[static_cast<std::size_t>(track)].queue;
    return queue.empty() ? nullptr : queue.front().get();
}

TrackEntry* AnimationState::nextOf(const TrackEntry& entry) const {
    if (entry.track_ >= trackCount()) return nullptr;
    const Track& t = tracks_[static_cast<std::size_t>(entry.track_)];
    if (t.current.get() == &entry) return t.queue.empty() ? nullptr : t.queue.front().get();
    // Written as i + 1 < size so that an empty queue does not wrap below zero. The last entry, or
    // one no longer on the track, gives null.
    for (std::size_t i = 0; i + 1 < t.queue.size(); ++i) {
        if (t.queue[i].get() == &entry) return t.queue[i + 1].get();
    }
    return nullptr;
}

void AnimationState::update(float deltaSeconds) {
    if (updating_ || draining_) {
        Log::warning("AnimationState '", data_->name, "': update called from inside an animation callback, ignored");
        return;
    }
    {
        FlagScope scope(updating_);
        const double delta = static_cast<double>(std::max(deltaSeconds, 0.f)) * std::max(timeScale_, 0.f);
        // Mixes move before any track does, so a mix that starts during this update keeps elapsed
        // at 0 and is first applied with the old pose at full weight.
        for (auto& track : tracks_) advanceMix(track, delta);
        snapshot_.clear();
        // These bare pointers stay valid through the loop because nothing is freed while updating_
        // is set.
        for (const auto& track : tracks_) snapshot_.push_back(track.current.get());
        // An entry set from a callback is not in the snapshot: it starts at the next update.
        for (std::size_t i = 0; i < snapshot_.size(); ++i) {
            if (snapshot_[i]) advanceTrack(static_cast<int>(i), snapshot_[i], delta);
        }
    }
    // Has to come after the scope above has ended, as freeRetired does nothing while updating_ is
    // set.
    freeRetired();
}

bool AnimationState::mixing(const Track& track) const {
    return track.mix.animation && track.current && track.current->mixDuration_ > 0.f;
}

// A mix is dropped one update after it reaches its duration, so the pose is applied once at
// the full weight of the new entry (the old one's bones back at the set-up pose).
void AnimationState::advanceMix(Track& track, double delta) {
    if (!track.mix.animation) return;
    // With a mix of 0.5 and frames of 0.25, elapsed reaches 0.25, then 0.5 and is applied at alpha
    // 1; the third update drops the mix.
    if (!mixing(track) || track.mix.elapsed >= track.current->mixDuration_) {
        track.mix = {};
        return;
    }
    // The old pose keeps running at its own speed, while elapsed ignores entry time scales, so a
    // slowed entry does not stretch the fade.
    track.mix.time += delta * track.mix.timeScale;
    track.mix.elapsed += delta;
}

void AnimationState::advanceTrack(int track, TrackEntry* entry, double delta) {
    while (true) {
        if (currentOf(track) != entry) return;
        if (!entry->started_) {
            // Set before the callback, so that an entry replaced by its own start listener still
            // counts as started and gets its interrupt. Start is raised even when the delta is 0,
            // as the step is tested only afterwards.
            entry->started_ = true;
            notify(Notice::Kind::Start, entry);
            if (currentOf(track) != entry) return;
        }
        const double step = delta * entry->timeScale_;
        if (step <= 0.0) return;
        const double from = entry->trackTime_;
        double to = from + step;
        TrackEntry* next = firstQueued(track);
        bool switching = false;
        if (next) {
            const double at = switchTime(*entry, *next);
            if (to >= at) {
                to = at;
                switching = true;
            }
        }
        if (!advanceEntry(*entry, from, to)) return;
        // A listener may have changed the queue during the advance; only the entry whose switch
        // time was computed may take over.
        if (!switching || firstQueued(track) != next) return;

        // Turns the unused track time back into delta for the next entry, which applies its own
        // scale. From 0.9 with delta 0.2 and scale 2 the step is 0.4; a switch at 1.1 leaves (1.3
        // - 1.1) / 2 = 0.1.
        const double leftover = (from + step - to) / entry->timeScale_;
        Track& t = tracks_[static_cast<std::size_t>(track)];
        auto promoted = std::move(t.queue.front());
        t.queue.pop_front();
        auto old = std::move(t.current);
        t.mix = Mix{old->animation_, old->trackTime_, old->loop_, old->timeScale_, 0.0};
        t.current = std::move(promoted);
        retire(std::move(old), true);
        // Delivers interrupt and end of the old entry before the next pass raises start for the
        // new one. That pass begins by checking that no listener has replaced it.
        drain();
        entry = next;
        delta = leftover;
    }
}

double AnimationState::switchTime(const TrackEntry& current, TrackEntry& next) const {
    // Resolved once and then kept; recomputing it for a looping entry would push the switch on by
    // a loop each time one ended.
    if (!next.switchResolved_) {
        // A positive delay is a track time of the current entry, while zero or less counts back
        // from its end, or from the end of the loop it is in. With duration 1, track time 2.25 and
        // delay -0.25, the loop ends at 3 and the switch falls at 2.75.
        double at = next.delay_;
        if (next.delay_ <= 0.f) {
            const double duration = current.animation_->duration;
            double end = duration;
            if (current.loop_ && duration > 0.0) {
                end = static_cast<double>(loopIndex(current.trackTime_, duration) + 1) * duration;
            }
            at = end + next.delay_;
        }
        // A moment already passed becomes now; otherwise the advance would move the track time
        // backwards.
        next.switchAt_ = std::max(at, current.trackTime_);
        next.switchResolved_ = true;
    }
    return next.switchAt_;
}

bool AnimationState::stillAdvancing(const TrackEntry& entry) const {
    // False once a listener has replaced the entry or written its time. The advance must then
    // stop, since its from and to no longer describe the entry.
    return currentOf(entry.track_) == &entry && !entry.timeWritten_;
}

bool AnimationState::advanceEntry(TrackEntry& entry, double from, double to) {
    // Stored before any callback, so listeners read the time at the end of this advance and a time
    // they write is not overwritten. Resetting the flag lets stillAdvancing notice such a write.
    entry.trackTime_ = to;
    entry.timeWritten_ = false;
    const double duration = entry.animation_->duration;
    // A zero-long looping animation also goes this way, as the loop arithmetic below would divide
    // by zero.
    if (!entry.loop_ || duration <= 0.0) {
        // Played through already; a zero-long animation plays through on its first advance.
        if (from >= duration && !(duration <= 0.0 && from <= 0.0)) return true;
        const bool reachesEnd = to >= duration;
        if (!fireEvents(entry, from, reachesEnd ? duration : to, reachesEnd)) return false;
        if (reachesEnd) {
            notify(Notice::Kind::Complete, &entry);
            if (!stillAdvancing(entry)) return false;
        }
        return true;
    }
    std::int64_t loop = loopIndex(from, duration);
    double time = from;
    // Each pass covers one loop. With duration 1, going from 0.75 to 2.25 fires 0.75..1 and a
    // complete, then 0..1 and a complete, then 0..0.25. Bounds are multiplied out from the loop
    // number, so no rounding error builds up.
    while (time < to) {
        const double start = static_cast<double>(loop) * duration;
        const double end = static_cast<double>(loop + 1) * duration;
        const bool ends = to >= end;
        if (!fireEvents(entry, time - start, ends ? duration : to - start, ends)) return false;
        if (!ends) break;
        notify(Notice::Kind::Complete, &entry);
        if (!stillAdvancing(entry)) return false;
        ++loop;
        time = end;
    }
    return true;
}

bool AnimationState::fireEvents(TrackEntry& entry, double from, double to, bool inclusive) {
    const auto& events = entry.animation_->events;
    auto it = std::lower_bound(events.begin(), events.end(), from,
                               [](const Event& e, double t) { return static_cast<double>(e.time) < t; });
    for (; it != events.end(); ++it) {
        const double t = it->time;
        // The range is half open, so an event at 0.5 between frames 0..0.5 and 0.5..1 fires only
        // in the second. At an animation's end no later range would pick up an event sitting
        // there, so that end is included.
        if (inclusive ? t > to : t >= to) break;
        notify(Notice::Kind::Event, &entry, &*it);
        if (!stillAdvancing(entry)) return false;
    }
    return true;
}

void AnimationState::apply(Skeleton& skeleton) const {
    // It must be the very same asset object, since timelines address bones by index.
    if (&skeleton.data() != data_.get()) {
        if (!warnedSkeleton_) {
            Log::warning("AnimationState '", data_->name, "': cannot pose a skeleton of '", skeleton.data().name, "'");
            warnedSkeleton_ = true;
        }
        return;
    }
    for (const auto& track : tracks_) {
        const TrackEntry* entry = track.current.get();
        if (!entry) continue;
        float alpha = 1.f;
        if (mixing(track)) {
            // With elapsed 0.25 of a mix of 1, the old pose is applied first at 0.75 over the
            // set-up pose, then the new one at 0.25 over that. The new one blends from what the
            // bones hold, so the order matters. The cap covers a frame that overshoots the mix.
            alpha = std::min(1.f, static_cast<float>(track.mix.elapsed / entry->mixDuration_));
            track.mix.animation->apply(skeleton, track.mix.time, track.mix.loop, 1.f - alpha, Animation::Blend::FromSetup);
        }
        entry->animation_->apply(skeleton, entry->trackTime_, entry->loop_, alpha, Animation::Blend::Replace);
    }
}

void AnimationState::post(Notice::Kind kind, TrackEntry* entry, const Event* event) {
    notices_.push_back({kind, entry, event});
}

void AnimationState::notify(Notice::Kind kind, TrackEntry* entry, const Event* event) {
    post(kind, entry, event);
    drain();
}

void AnimationState::drain() {
    if (draining_) return;
    FlagScope scope(draining_);
    try {
        while (!notices_.empty()) {
            // Copied before the pop, which destroys the queued one. Listeners may post more
            // meanwhile, and the loop goes on until those are delivered too.
            const Notice notice = notices_.front();
            notices_.pop_front();
            deliver(notice);
        }
    } catch (...) {
        // The rest may name entries that will be freed before anyone drains again.
        notices_.clear();
        throw;
    }
}

void AnimationState::deliver(const Notice& notice) {
    // The entry is still alive here, on its track or in retired_, which is not emptied while
    // draining.
    TrackEntry& entry = *notice.entry;
    switch (notice.kind) {
    case Notice::Kind::Start:
        entry.onStart(entry);
        onStart(entry);
        break;
    case Notice::Kind::Interrupt:
        entry.onInterrupt(entry);
        onInterrupt(entry);
        break;
    case Notice::Kind::End:
        entry.onEnd(entry);
        onEnd(entry);
        break;
    case Notice::Kind::Complete:
        entry.onComplete(entry);
        onComplete(entry);
        break;
    case Notice::Kind::Event:
        entry.onEvent(entry, *notice.event);
        onEvent(entry, *notice.event);
        break;
    }
}

} // namespace engine
