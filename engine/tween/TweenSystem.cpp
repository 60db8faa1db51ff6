/*
 * Owns the running tweens and moves them on once per update, each by the clock its settings name.
 * Ending a tween only marks it; the list shrinks in the sweep that closes an update, so the kill
 * functions can be called from a callback in mid-pass. A tween placed in a sequence is skipped
 * wherever this list is walked, then dropped from it, because the sequence drives and owns it from
 * then on.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

TweenSystem& TweenSystem::current() { return Runtime::current().system<TweenSystem>(); }

void TweenSystem::update() {
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // By index over the tweens that existed before the pass: callbacks may add more, which
    // moves the pointers but not the tweens.
    const std::size_t count = tweens_.size();
    bool sweep = false;
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i].get();
        if (!tween->done() && !tween->inSequence()) {
            tween->advance(tween->settings().timeBase == TimeBase::Unscaled ? unscaled : scaled);
        }
        // Checked after the advance, so a tween that ended in this very step is swept in the same
        // update.
        sweep = sweep || tween->done() || tween->inSequence();
    }
    if (sweep) {
        // Dropping a placed tween here does not destroy it, as its sequence entry holds a shared
        // pointer too.
        std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->done() || t->inSequence(); });
    }
}

std::weak_ptr<Tween> TweenSystem::add(std::shared_ptr<Tween> tween) {
    // Taken before the move below empties the parameter.
    std::weak_ptr<Tween> handle = tween;
    tweens_.push_back(std::move(tween));
    return handle;
}

// Sums what the given function reports for each active tween. The count is fixed up front, so a
// tween started by a completion callback during the walk is spared.
template <typename F>
int TweenSystem::killWhere(F&& kill) {
    int killed = 0;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i].get();
        if (!tween->done() && !tween->inSequence()) killed += kill(*tween);
    }
    return killed;
}

int TweenSystem::killAll(bool complete) {
    return killWhere([complete](Tween& t) {
        t.kill(complete);
        return 1;
    });
}

int TweenSystem::killAll(std::int64_t targetInstanceId, bool complete) {
    // killTargeted() lets a sequence search its children, so one call may add more than 1 to the
    // total.
    return killWhere([=](Tween& t) { return t.killTargeted(targetInstanceId, complete); });
}

int TweenSystem::killById(std::string_view id, bool complete) {
    return killWhere([=](Tween& t) {
        // Only the outer tween's id is compared; ids on tweens inside a sequence are not looked
        // at.
        if (t.settings().id != id) return 0;
        t.kill(complete);
        return 1;
    });
}

bool TweenSystem::isTweening(std::int64_t targetInstanceId) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [=](const std::shared_ptr<Tween>& t) {
        // A placed tween is left to its sequence, whose targets() looks through the children; done
        // tweens are ruled out in there as well.
        return !t->inSequence() && t->targets(targetInstanceId);
    });
}

std::size_t TweenSystem::activeCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<Tween>& t) {
        return !t->done() && !t->inSequence();
    }));
}

} // namespace engine
