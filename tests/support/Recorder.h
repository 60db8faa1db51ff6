/*
 * Lets a test check the order of engine callbacks across several components that write to one
 * journal. Callbacks with a matching function member go through note; lateUpdate and the pause
 * callback only log.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// Writes "<name>.<hook>" for every engine callback it receives into a shared journal.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    std::function<void()> onAwake, onEnableHook, onStart, onUpdate, onFixed, onDisableHook, onDestroyHook;

    void awake() override { note("awake", onAwake); }
    void onEnable() override { note("enable", onEnableHook); }
    void start() override { note("start", onStart); }
    void update() override { note("update", onUpdate); }
    void lateUpdate() override { journal_.push_back(name_ + ".late"); }
    void fixedUpdate() override { note("fixed", onFixed); }
    void onDisable() override { note("disable", onDisableHook); }
    void onDestroy() override { note("destroy", onDestroyHook); }
    void onApplicationPause(bool paused) override { journal_.push_back(name_ + (paused ? ".pause" : ".resume")); }

private:
    // The entry is written before the extra runs, so what the extra adds comes after it: if "a"
    // pushes "x" in onStart, the journal reads "a.start", "x".
    void note(const char* hook, const std::function<void()>& extra) {
        journal_.push_back(name_ + "." + hook);
        if (extra) extra();
    }
    // Held by reference, so the journal must outlive the component, whose destroy callback still
    // writes to it.
    std::vector<std::string>& journal_;
    std::string name_;
};

} // namespace testing_support
