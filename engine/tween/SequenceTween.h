#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace engine {

// A timeline of tweens and callbacks, played as one tween (see Sequence for the game-side
// handle). Its contents are fixed once it starts; it does not loop.
class SequenceTween final : public Tween {
public:
    SequenceTween() : Tween(0.0) {}

    // Places the tween's whole span (delay and loops) at `at`; false (logged) when the tween
    // cannot go in: already started, in another sequence, looping forever, or this one has
    // started.
    bool insert(double at, const std::shared_ptr<Tween>& tween);
    bool insertCallback(double at, Callback callback);
    bool appendInterval(double seconds);

    // Where append places the next item, and where the last placed tween started (join).
    double end() const { return duration_; }
    double lastStart() const { return lastStart_; }

    int killTargeted(std::int64_t instanceId, bool complete) override;
    bool targets(std::int64_t instanceId) const override;
    bool acceptsLoops() const override { return false; }

protected:
    bool play(double dt) override;
    void jumpToEnd() override;

private:
    struct Entry {
        double at = 0.0;
        std::shared_ptr<Tween> tween;
        Callback callback;
        bool fired = false;
    };
    bool open(const char* what) const;
    void place(Entry entry);

    // Sorted by time; equal times keep the order they were added in.
    std::vector<Entry> entries_;
    double lastStart_ = 0.0;
};

} // namespace engine
