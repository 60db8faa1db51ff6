/*
 * Plays named clips as states and moves between them by transitions, tried in the order they were
 * added. An update tries those that do not wait for the clip's end, advances player_, then tries
 * the waiting ones if the step passed an end.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Animator::addState(std::string name, AnimationClip clip) {
    // The assignment below overwrites the stored clip in place, so playback of it stops first.
    if (name == current_) player_.stop();
    const bool first = default_.empty();
    if (first) default_ = name;
    states_.insert_or_assign(std::move(name), std::move(clip));
    // An animator built in code on a live object got its enable before it had a state.
    if (first && isActiveAndEnabled()) play(default_);
}

void Animator::setDefaultState(std::string_view name) {
    if (!hasState(name)) {
        Log::warning("Animator on '", object().name(), "': no state '", name, "' to make the default");
        return;
    }
    default_ = std::string(name);
}

void Animator::addTransition(Transition transition) { transitions_.push_back(std::move(transition)); }

bool Animator::play(std::string_view state, float normalizedTime) {
    const auto it = states_.find(state);
    if (it == states_.end()) {
        Log::warning("Animator on '", object().name(), "': no state '", state, "'");
        return false;
    }
    current_ = it->first;
    // For a clip of 2 seconds, 0.5 starts at 1 second; negative values start at 0.
    player_.play(it->second, std::max(0.f, normalizedTime) * it->second.duration);
    return true;
}

void Animator::resetTrigger(std::string_view name) {
    if (const auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::getBool(std::string_view name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::normalizedTime() const {
    const AnimationClip* clip = player_.clip();
    // A clip without length counts as finished (1), no clip as not begun (0).
    if (!clip || clip->duration <= 0.f) return clip ? 1.f : 0.f;
    return static_cast<float>(player_.time() / clip->duration);
}

void Animator::onEnable() {
    if (!default_.empty()) play(default_);
}

void Animator::update() {
    if (current_.empty()) return;
    takeTransition(false);
    const float delta = (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    const ClipPlayer::Step step = player_.advance(delta);
    if (!step.interrupted && step.passesEnded > 0) takeTransition(true);
}

bool Animator::holds(const Transition& transition, bool clipEnded) const {
    if (!transition.from.empty() && transition.from != current_) return false;
    // A transition from any state does not re-enter its target; one that names its source may
    // restart it.
    if (transition.to == current_ && transition.from.empty()) return false;
    if (transition.atClipEnd != clipEnded) return false;
    if (!transition.trigger.empty() && triggers_.find(transition.trigger) == triggers_.end()) return false;
    if (!transition.boolName.empty() && getBool(transition.boolName) != transition.boolValue) return false;
    // A transition with no trigger, bool or clip end to wait for never holds.
    return !transition.trigger.empty() || !transition.boolName.empty() || transition.atClipEnd;
}

bool Animator::takeTransition(bool clipEnded) {
    for (const auto& transition : transitions_) {
        if (!holds(transition, clipEnded)) continue;
        // Only the transition taken uses up its trigger; other triggers stay set for later
        // updates.
        if (!transition.trigger.empty()) resetTrigger(transition.trigger);
        const std::string target = transition.to;
        return play(target);
    }
    return false;
}

} // namespace engine
