/*
 * Builds a timeline of child tweens and callbacks, then plays it as a single tween. While it is
 * unstarted, inserts keep the entries sorted and stretch the duration to cover them; after that
 * the entry list is frozen. Each step walks the entries in time order and hands a child its share
 * of the step through its own advance(), so delays and loops run inside the slot. Ending early
 * with completion walks the same list and finishes what is left.
 */
#include "engine/tween/SequenceTween.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool SequenceTween::open(const char* what) const {
    if (!started() && !done()) return true;
    Log::warning("sequence ", what, " after the sequence started (or ended) is ignored");
    return false;
}

void SequenceTween::place(Entry entry) {
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                               [](double t, const Entry& e) { return t < e.at; });
    // upper_bound finds the first later entry, so a new one at 1 s goes behind those already at 1
    // s. play() needs this sorting to stop at the first entry still ahead.
    entries_.insert(at, std::move(entry));
}

bool SequenceTween::insert(double at, const std::shared_ptr<Tween>& tween) {
    if (!open("insert")) return false;
    if (!tween || tween.get() == this || tween->done()) {
        Log::warning("sequence: a tween that is gone cannot be added");
        return false;
    }
    if (tween->started() || tween->inSequence()) {
        Log::warning("sequence: the tween has already started or is in a sequence; not added");
        return false;
    }
    if (!std::isfinite(tween->span())) {
        Log::warning("sequence: a tween that loops forever cannot be added");
        return false;
    }
    if (tween->settings().speedBased) {
        Log::warning("sequence: a speed-based tween takes its speed as a duration here");
        // The length of a speed-based tween is known only once it starts, but its slot has to be
        // measured now.
        tween->settings().speedBased = false;
    }
    at = std::max(0.0, at);
    tween->setInSequence();
    lastStart_ = at;
    // A 0.5 s tween with a 0.2 s delay placed at 1 s moves the end to about 1.7 s; one that fits
    // inside the present length leaves it alone.
    duration_ = std::max(duration_, at + tween->span());
    place({at, tween, {}, false});
    return true;
}

bool SequenceTween::insertCallback(double at, Callback callback) {
    if (!open("callback")) return false;
    at = std::max(0.0, at);
    duration_ = std::max(duration_, at);
    place({at, nullptr, std::move(callback), false});
    return true;
}

bool SequenceTween::appendInterval(double seconds) {
    if (!open("interval")) return false;
    // Only the end moves. The last start stays, so a join after an interval still lines up with
    // the last placed tween.
    duration_ += std::max(0.0, seconds);
    return true;
}

bool SequenceTween::play(double dt) {
    const double from = elapsed_;
    const double to = std::min(elapsed_ + dt, duration_);
    elapsed_ = to;
    // Entries cannot change once the sequence runs, so the references stay valid.
    for (Entry& e : entries_) {
        if (e.at > to + kTimeEpsilon) break;
        if (e.tween) {
            // The child gets just the part of the step that lies past its start: going from 0.9 to
            // 1.1 s, one placed at 1.0 s advances by 0.1 s.
            if (!e.tween->done()) e.tween->advance(std::max(0.0, to - std::max(from, e.at)));
        } else if (!e.fired) {
            // Set before the call: a callback that kills this sequence with complete makes
            // jumpToEnd() walk the entries again, and this one must not run twice.
            e.fired = true;
            if (!fire(e.callback)) return false;
        }
        if (!stillRunning()) return false;
    }
    if (!fireUpdate() || to + kTimeEpsilon < duration_) return false;
    // Rounding can leave a child a hair short of its end when the timeline ends.
    for (Entry& e : entries_) {
        if (e.tween && !e.tween->done()) e.tween->kill(true);
    }
    // True lets advance() mark the sequence done and call its onComplete, which therefore comes
    // after those of its children.
    return stillRunning();
}

void SequenceTween::jumpToEnd() {
    for (Entry& e : entries_) {
        // Checked for each entry, since a completion callback run on the way may have destroyed
        // the target.
        if (!target().alive()) return;
        if (e.tween) {
            e.tween->kill(true);
        } else if (!e.fired) {
            e.fired = true;
            if (e.callback) e.callback();
        }
    }
    elapsed_ = duration_;
}

int SequenceTween::killTargeted(std::int64_t instanceId, bool complete) {
    if (done()) return 0;
    if (target().is(instanceId)) {
        // A match on the sequence itself counts as one kill, however many children end with it.
        kill(complete);
        return 1;
    }
    // By index and a held pointer: a completion callback may still add to an unstarted sequence.
    int killed = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (std::shared_ptr<Tween> tween = entries_[i].tween) killed += tween->killTargeted(instanceId, complete);
    }
    return killed;
}

bool SequenceTween::targets(std::int64_t instanceId) const {
    if (Tween::targets(instanceId)) return true;
    if (done()) return false;
    return std::any_of(entries_.begin(), entries_.end(),
                       [instanceId](const Entry& e) { return e.tween && e.tween->targets(instanceId); });
}

} // namespace engine
