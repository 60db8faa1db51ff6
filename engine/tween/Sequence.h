#pragma once

#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenHandle.h"

#include <memory>

namespace engine {

// Handle to a timeline of tweens, made by Tweens::sequence(). Fill it in the frame it is
// made; it starts playing on the next tween update, in its own time base, and cannot loop.
//   Sequence s = Tweens::sequence();
//   s.append(Tweens::scale(panel, 1.f, 0.2f))
//       .join(Tweens::moveY(icon, 2.f, 0.2f))      // alongside the scale
//       .appendInterval(1.f)
//       .appendCallback([] { ... });
//   s.setDelay(0.5f).onComplete([] { ... });
// A tween placed in a sequence is played by it: its own time base is ignored, its delay and
// loops count inside the slot, so set those before placing it.
class Sequence final : public TweenHandle {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceTween>& sequence)
        : TweenHandle(std::weak_ptr<Tween>(sequence)), sequence_(sequence) {}

    // After everything placed so far.
    Sequence& append(const TweenHandle& tween);
    // At the start of the last placed tween.
    Sequence& join(const TweenHandle& tween);
    // At `at` seconds from the sequence's start.
    Sequence& insert(float at, const TweenHandle& tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(Tween::Callback callback);
    Sequence& insertCallback(float at, Tween::Callback callback);

private:
    std::shared_ptr<SequenceTween> sequence() const;

    std::weak_ptr<SequenceTween> sequence_;
};

} // namespace engine
