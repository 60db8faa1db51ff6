#pragma once

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <utility>

namespace engine {

// Drives one value through a getter and a setter. The start value is read when the tween
// starts (after its delay) unless from() gave one, so a delayed move starts from wherever
// the object is by then.
template <Tweenable T>
class PropertyTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Adjusts the captured start against the end, e.g. to an equivalent angle for a
    // shortest-path turn; the end value itself stays exact.
    using StartRule = std::function<T(T from, T to)>;

    PropertyTween(Getter getter, Setter setter, T to, double duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {}

    void setFromValue(T from) {
        from_ = from;
        hasFrom_ = true;
    }
    void setFrom(const TweenValue& value) override {
        if (started()) {
            Log::warning("from() on a tween that has started is ignored");
        } else if (auto v = tweenValueAs<T>(value)) {
            setFromValue(*v);
        } else {
            Log::error("from() got a value of another kind than the tween's; ignored");
        }
    }
    void setStartRule(StartRule rule) { startRule_ = std::move(rule); }

    T startValue() const { return from_; }
    T endValue() const { return end_; }

protected:
    void begin() override {
        if (!hasFrom_ && getter_) from_ = getter_();
        if (settings().relative) {
            end_ = addValue(from_, to_);
        } else {
            end_ = to_;
            if (startRule_) from_ = startRule_(from_, end_);
        }
        if (settings().speedBased) duration_ = durationForSpeed(distanceBetween(from_, end_), duration_);
    }
    bool play(double dt) override { return stepLoops(dt); }
    void jumpToEnd() override {
        elapsed_ = duration_;
        apply(finalFactor());
    }
    void apply(float factor) override {
        if (setter_) setter_(lerpValue(from_, end_, factor));
    }

private:
    Getter getter_;
    Setter setter_;
    StartRule startRule_;
    T to_;
    T from_{};
    T end_{};
    bool hasFrom_ = false;
};

} // namespace engine
