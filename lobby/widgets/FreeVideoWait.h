#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "foundation/services/IAdsReward.h"

#include <functional>
#include <optional>
#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

// A free reward by video: so many a day, a wait between two, its counters in the store (uses
// watched today, the start of the current wait). What its cell shows, its refresh once a second
// of real time (so a copy over a paused battle counts down too) and its claim.
struct FreeVideoWait {
    int maxPerDay = 0;
    int waitSeconds = 0;
    // Whether the cell rewrites its text, uses only, once the wait is over (the energy cell
    // does, the gold cell leaves its last text).
    bool textWhenWaitOver = false;
    VideoReason reason = VideoReason::FREE_COIN;
    int (*watched)() = nullptr;
    void (*setWatched)(int) = nullptr;
    engine::DateTime (*start)() = nullptr;
    void (*resetStart)() = nullptr;

    // "(left/max)" or "(left/max) mm:ss"; none when the text stays as it was.
    std::optional<std::string> Text(int watchedToday, int elapsed) const;
    bool Claimable(int watchedToday, int elapsed) const { return elapsed > waitSeconds && watchedToday <= maxPerDay - 1; }
    // Whole seconds from the wait's start to the tamper-free clock's now, cut toward zero.
    static int ElapsedSince(const engine::DateTime& since);

    // Writes the countdown and shows the claim button or the waiting one.
    void Show(const engine::Ref<engine::ui::Text>& countDown, const engine::Ref<engine::ui::Button>& claim,
              const engine::Ref<engine::ui::Button>& wait) const;
    // Counts the refresh down by real frame time; true when the cell should refresh now.
    bool Tick(float& counter) const;
    // Asks for the video; onShown hears its result, unless `owner` is gone by then.
    void Request(const engine::Ref<engine::Lifetime>& owner, std::function<void(ShowResult)> onShown) const;
    // For a whole video: pays and moves the counters, as one save.
    void Claim(const std::function<void()>& pay) const;
};
