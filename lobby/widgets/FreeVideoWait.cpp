/*
 * Runs a free video's daily limit and wait on counters reached through four function pointers.
 * Tick paces the refresh, Show redraws the cell, Request asks for the video, and Claim pays and
 * moves the counters. The struct stores settings but no progress, and the pointers start out null,
 * so they must be set before use.
 */
#include "lobby/widgets/FreeVideoWait.h"

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/RewardedVideoRequest.h"
#include "lobby/widgets/ClockText.h"

std::optional<std::string> FreeVideoWait::Text(int watchedToday, int elapsed) const {
    const std::string uses = "(" + std::to_string(maxPerDay - watchedToday) + "/" + std::to_string(maxPerDay) + ")";
    if (watchedToday > maxPerDay - 1) return uses;
    // With 5 a day, 2 watched, a 300 s wait and 110 s elapsed, 190 s remain and the text is "(3/5)
    // 03:10".
    const int remaining = waitSeconds - elapsed;
    if (remaining > 0) return uses + " " + ClockText(remaining / 60, remaining % 60);
    if (textWhenWaitOver) return uses;
    return std::nullopt;
}

int FreeVideoWait::ElapsedSince(const engine::DateTime& since) {
    return static_cast<int>((engine::Clocks::tamperFree().now() - since).totalSeconds());
}

void FreeVideoWait::Show(const engine::Ref<engine::ui::Text>& countDown, const engine::Ref<engine::ui::Button>& claim,
                         const engine::Ref<engine::ui::Button>& wait) const {
    const int watchedToday = watched();
    const int elapsed = ElapsedSince(start());
    if (auto text = Text(watchedToday, elapsed); text && countDown) countDown->setText(*text);
    const bool claimable = Claimable(watchedToday, elapsed);
    if (engine::ui::Button* button = claim.get()) button->object().setActive(claimable);
    if (engine::ui::Button* button = wait.get()) button->object().setActive(!claimable);
}

bool FreeVideoWait::Tick(float& counter) const {
    counter -= engine::Time::unscaledDeltaTime();
    if (counter > 0.f) return false;
    // Set to one second, not increased by it, so a long frame brings one refresh and no burst.
    counter = 1.f;
    return watched() < maxPerDay;
}

void FreeVideoWait::Request(const engine::Ref<engine::Lifetime>& owner, std::function<void(ShowResult)> onShown) const {
    RewardedVideoRequest::Show(
        reason,
        [owner, onShown = std::move(onShown)](ShowResult result) {
            if (owner) onShown(result);
        },
        RewardedVideoRequest::RequestLog::NotLogged);
}

void FreeVideoWait::Claim(const std::function<void()>& pay) const {
    // The group lives until the function returns, so it must be opened before pay makes its first
    // write.
    engine::Prefs::Group save(engine::Prefs::instance());
    pay();
    setWatched(watched() + 1);
    resetStart();
}
