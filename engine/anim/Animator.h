#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A small state machine of clips for panels and props ("Combo", "Normal"/"Ready", a card
// turn): named states, each playing one clip, and transitions taken on a trigger, a bool
// parameter or the end of the current clip. Enabling it starts the default state (the first
// added) from the beginning.
class Animator final : public Component {
public:
    struct Transition {
        std::string from; // empty: from any state
        std::string to;
        // The conditions that are set must all hold; a used trigger is consumed.
        std::string trigger;
        std::string boolName;
        bool boolValue = true;
        bool atClipEnd = false; // taken when a pass of the clip ends
    };

    // Replacing the clip of the playing state stops it. The first state added is the default,
    // and starts at once if the animator is already live.
    void addState(std::string name, AnimationClip clip);
    bool hasState(std::string_view name) const { return states_.find(name) != states_.end(); }
    void setDefaultState(std::string_view name);
    void addTransition(Transition transition);

    // Starts a state's clip at a point of its length (0..1). Unknown states log a warning
    // and keep the current one.
    bool play(std::string_view state, float normalizedTime = 0.f);
    void stop() { player_.stop(); }

    void setTrigger(std::string_view name) { triggers_.insert(std::string(name)); }
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
    bool getBool(std::string_view name) const;

    const std::string& currentState() const { return current_; }
    bool isInState(std::string_view name) const { return current_ == name; }
    bool isPlaying() const { return player_.playing(); }
    // Passes played through: 1.5 is halfway into the second loop; a one-shot stops at 1.
    float normalizedTime() const;

    float speed = 1.f;
    bool useUnscaledTime = false;

    void onEnable() override;
    void update() override;

private:
    bool takeTransition(bool clipEnded);
    bool holds(const Transition& transition, bool clipEnded) const;

    std::map<std::string, AnimationClip, std::less<>> states_;
    std::vector<Transition> transitions_;
    std::string default_;
    std::string current_;
    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    ClipPlayer player_;
};

} // namespace engine
