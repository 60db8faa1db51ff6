/*
 * Supplies the animation tests with a shared skeleton and a recorder of callbacks. A test builds
 * an AnimationState on the skeleton, attaches a Journal before playing anything, and afterwards
 * compares the recorded lines with the expected order.
 */
#pragma once

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonJson.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace anim_test {

// A small skeleton for state and pose tests. Event times are chosen so that every boundary
// case (an event at 0, one at the very end) is covered by some animation.
inline std::shared_ptr<const engine::SkeletonData> timingData() {
    // Parsed once, on the first call, and shared by later callers as const data. Expected journals
    // depend on these times: moving "b" from 0.75, for instance, changes which updates report it.
    static const auto data = engine::SkeletonJson::parse(nlohmann::json::parse(R"({
      "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "length": 1, "width": 0.2, "color": "#FF0000" } ],
      "animations": {
        "loop": { "duration": 1, "events": [ { "name": "a", "time": 0.25 }, { "name": "b", "time": 0.75 } ] },
        "once": { "duration": 0.5, "events": [ { "name": "hit", "time": 0.2 }, { "name": "last", "time": 0.5 } ] },
        "next": { "duration": 1, "events": [ { "name": "n", "time": 0.1, "int": 7, "float": 2.5, "string": "s" } ] },
        "first": { "duration": 1, "events": [ { "name": "zero", "time": 0 } ] },
        "swing": {
          "duration": 1,
          "bones": { "arm": {
            "rotate": [ { "time": 0, "value": 0 }, { "time": 1, "value": 90 } ],
            "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 0.5, "x": 1, "y": 2, "curve": "stepped" }, { "time": 1, "x": 3, "y": 4 } ],
            "scale": [ { "time": 0, "x": 1, "y": 1 }, { "time": 1, "x": 3, "y": 2 } ],
            "color": [ { "time": 0, "color": "#FFFFFFFF" }, { "time": 1, "color": "#00000000" } ]
          } }
        }
      }
    })"), "timing", "timing.json");
    return data;
}

// Writes every state callback into a journal as "kind:animation" or "event:animation:name".
class Journal {
public:
    explicit Journal(engine::AnimationState& state) {
        hook(state);
    }
    // The listeners capture `this`, so a copy would receive nothing while the callbacks went on
    // writing to the original.
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // May be called for a further state, whose lines then mix into the same journal in call order.
    // Nothing here unhooks, so the journal must outlive any later callback from the state.
    void hook(engine::AnimationState& state) {
        state.onStart.add(this, [this](engine::TrackEntry& e) { lines.push_back("start:" + e.animationName()); });
        state.onInterrupt.add(this, [this](engine::TrackEntry& e) { lines.push_back("interrupt:" + e.animationName()); });
        state.onEnd.add(this, [this](engine::TrackEntry& e) { lines.push_back("end:" + e.animationName()); });
        state.onComplete.add(this, [this](engine::TrackEntry& e) { lines.push_back("complete:" + e.animationName()); });
        state.onEvent.add(this, [this](engine::TrackEntry& e, const engine::Event& ev) {
            lines.push_back("event:" + e.animationName() + ":" + ev.name);
        });
    }
    // Grows in the order of the calls and is not cleared between updates, so a comparison covers
    // everything since hooking.
    std::vector<std::string> lines;
};

} // namespace anim_test
