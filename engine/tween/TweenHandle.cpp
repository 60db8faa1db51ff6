/*
 * Lets game code steer a tween it does not own. Each call locks the weak pointer for its own
 * duration and does nothing if the tween has gone, so a stale handle needs no check by the caller.
 * Controls and setters also treat a finished tween, or one whose target died, as gone, while the
 * plain readings ask only that the object still exists. Setters return the handle, so a chain runs
 * on harmlessly after the tween has ended.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float validSeconds(float seconds, const char* what) {
    // The finite test turns away NaN and infinity, so neither can get into the delay arithmetic.
    if (std::isfinite(seconds) && seconds >= 0.f) return seconds;
    Log::warning("tween ", what, " of ", seconds, " s; using 0");
    return 0.f;
}

} // namespace

std::shared_ptr<Tween> TweenHandle::lock() const {
    std::shared_ptr<Tween> t = tween_.lock();
    // A tween whose target is gone reads inactive at once, before the system sweeps it.
    return t && !t->done() && t->target().alive() ? t : nullptr;
}

std::shared_ptr<Tween> TweenHandle::setup(const char* what) const {
    std::shared_ptr<Tween> t = lock();
    // This is only a warning: the started tween is still returned and the setting still written,
    // though PropertyTween reads its speed and relative modes once, in begin().
    if (t && t->started()) Log::warning("tween ", what, " set after the tween started");
    return t;
}

bool TweenHandle::isActive() const { return lock() != nullptr; }

bool TweenHandle::isPlaying() const {
    auto t = lock();
    return t && !t->paused();
}

void TweenHandle::kill(bool complete) {
    // The local shared pointer keeps the tween alive while its onComplete runs, even if the
    // callback drops the last other owner.
    if (auto t = lock()) t->kill(complete);
}

void TweenHandle::pause() {
    if (auto t = lock()) t->setPaused(true);
}

void TweenHandle::play() {
    if (auto t = lock()) t->setPaused(false);
}

float TweenHandle::elapsed() const {
    // Locks the raw weak pointer rather than calling lock(), so a tween that has just finished can
    // still be read, for instance from its own onComplete.
    auto t = tween_.lock();
    return t ? static_cast<float>(t->elapsed()) : 0.f;
}

float TweenHandle::duration() const {
    auto t = tween_.lock();
    return t ? static_cast<float>(t->duration()) : 0.f;
}

int TweenHandle::completedLoops() const {
    auto t = tween_.lock();
    return t ? t->completedLoops() : 0;
}

TweenHandle& TweenHandle::setEase(Ease ease) {
    // The curve is looked up on each step, so a change in mid-flight shows from the next one and
    // can make the value jump.
    if (auto t = lock()) t->settings().ease = ease;
    return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
    if (auto t = setup("delay")) t->settings().delay = validSeconds(seconds, "delay");
    return *this;
}

TweenHandle& TweenHandle::setLoops(int loops, LoopType type) {
    auto t = lock();
    if (!t) return *this;
    if (!t->acceptsLoops()) {
        Log::warning("sequences do not loop; setLoops ignored");
        return *this;
    }
    // Any negative count becomes -1, and 0 is raised to 1: a tween plays at least once.
    t->settings().loops = loops < 0 ? -1 : std::max(loops, 1);
    t->settings().loopType = type;
    return *this;
}

TweenHandle& TweenHandle::setUpdate(TimeBase timeBase) {
    // The system reads the time base on each pass, so a running tween changes clock at its next
    // update.
    if (auto t = lock()) t->settings().timeBase = timeBase;
    return *this;
}

TweenHandle& TweenHandle::setIgnoreTimeScale(bool ignore) {
    return setUpdate(ignore ? TimeBase::Unscaled : TimeBase::Scaled);
}

TweenHandle& TweenHandle::setSpeedBased(bool speedBased) {
    if (auto t = setup("speed basing")) t->settings().speedBased = speedBased;
    return *this;
}

TweenHandle& TweenHandle::setRelative(bool relative) {
    if (auto t = setup("relative mode")) t->settings().relative = relative;
    return *this;
}

TweenHandle& TweenHandle::from(TweenValue value) {
    // No start check here, because a value tween makes its own and ignores the call with a
    // warning.
    if (auto t = lock()) t->setFrom(value);
    return *this;
}

TweenHandle& TweenHandle::onStart(Tween::Callback callback) {
    if (auto t = lock()) t->setOnStart(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::onUpdate(Tween::Callback callback) {
    if (auto t = lock()) t->setOnUpdate(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::onComplete(Tween::Callback callback) {
    if (auto t = lock()) t->setOnComplete(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::setId(std::string id) {
    // Ids need not be unique: killById() ends each active tween it finds with the same text.
    if (auto t = lock()) t->settings().id = std::move(id);
    return *this;
}

TweenHandle& TweenHandle::setTarget(TweenTarget target) {
    if (auto t = lock()) t->setTarget(std::move(target));
    return *this;
}

std::string TweenHandle::id() const {
    auto t = tween_.lock();
    return t ? t->settings().id : std::string();
}

} // namespace engine
