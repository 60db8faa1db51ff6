/*
 * Passes each building call on to the timeline behind a weak pointer and returns the handle for
 * chaining; once that timeline is done or gone, the calls do nothing. The calls differ in the time
 * they pick: the current end, the start of the last placed tween, or a given second.
 */
#include "engine/tween/Sequence.h"

namespace engine {

std::shared_ptr<SequenceTween> Sequence::sequence() const {
    std::shared_ptr<SequenceTween> s = sequence_.lock();
    return s && !s->done() ? s : nullptr;
}

Sequence& Sequence::append(const TweenHandle& tween) {
    // A child handle that is no longer active locks to null, which the timeline logs and refuses.
    if (auto s = sequence()) s->insert(s->end(), tween.lock());
    return *this;
}

Sequence& Sequence::join(const TweenHandle& tween) {
    if (auto s = sequence()) s->insert(s->lastStart(), tween.lock());
    return *this;
}

Sequence& Sequence::insert(float at, const TweenHandle& tween) {
    if (auto s = sequence()) s->insert(at, tween.lock());
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (auto s = sequence()) s->appendInterval(seconds);
    return *this;
}

Sequence& Sequence::appendCallback(Tween::Callback callback) {
    if (auto s = sequence()) s->insertCallback(s->end(), std::move(callback));
    return *this;
}

Sequence& Sequence::insertCallback(float at, Tween::Callback callback) {
    if (auto s = sequence()) s->insertCallback(at, std::move(callback));
    return *this;
}

} // namespace engine
