/*
 * Simulates rewarded and interstitial ads on timers, raising the events a game would listen for. A
 * show runs from begin() through open() and repeated tick() calls to reachEnd() or an early
 * close(), and finish() clears it and announces the closing. At most one show is held in show_,
 * while the stock of loaded ads is tracked apart from it. Events are raised from calls posted with
 * later(), not from within the public methods, and init() must come before loading or showing.
 */
#include "engine/services/AdMediation.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/ServiceScheduler.h"

#include <algorithm>

namespace engine::services {
namespace {

// The placeholder has no ad network behind it to name a reward; the game decides what a
// rewarded video is worth.
constexpr const char* kRewardName = "reward";
constexpr int kRewardAmount = 1;

} // namespace

AdMediation::AdMediation(const ServiceSettings& settings) : settings_(settings) {}

AdMediation::~AdMediation() = default;

// The posted lambdas capture this, so none may run once the object is gone; alive_ is handed to
// the scheduler along with each of them.
void AdMediation::later(double delaySeconds, std::function<void()> call) {
    ServiceScheduler::current().post(alive_, delaySeconds, std::move(call));
}

// An empty key only warns. Rewarded videos start filling here by themselves, whereas an
// interstitial waits for loadInterstitial().
void AdMediation::init(const std::string& appKey) {
    if (initialised_) {
        Log::info("ad mediation is already initialised");
        return;
    }
    if (appKey.empty()) {
        Log::warning("ad mediation initialised without an app key (service setting \"adsAppKey\"); "
                     "serving placeholder ads");
    }
    initialised_ = true;
    Log::info("ad mediation initialised; ads behave as \"", toString(settings_.adBehaviour), "\"");
    fillRewarded();
}

// Pausing just freezes the countdown in tick(); ticks go on being posted and other delayed calls
// are not held back here.
void AdMediation::onApplicationPause(bool paused) { paused_ = paused; }

// The two flags keep at most one fill pending and one video in stock. Both are updated before the
// event, so a handler may show the video straight away.
void AdMediation::fillRewarded() {
    if (settings_.adBehaviour == AdBehaviour::Never || rewardedFilled_ || rewardedFilling_) return;
    rewardedFilling_ = true;
    later(settings_.adFillDelaySeconds, [this] {
        rewardedFilling_ = false;
        rewardedFilled_ = true;
        rewarded_.availabilityChanged(true);
    });
}

void AdMediation::failShow(AdKind kind, const std::string& reason) {
    Log::info("ad show failed: ", reason);
    // The reason is captured by copy because the caller's string may be gone when the call runs.
    later(0.0, [this, kind, reason] {
        if (kind == AdKind::RewardedVideo) rewarded_.showFailed(reason);
        else interstitialEvents_.showFailed(reason);
    });
}

void AdMediation::showRewardedVideo(const std::string& placement) {
    if (!initialised_) return failShow(AdKind::RewardedVideo, "ad mediation is not initialised");
    if (showing()) return failShow(AdKind::RewardedVideo, "another ad is showing");
    if (!rewardedFilled_) return failShow(AdKind::RewardedVideo, "no rewarded video is available");
    // Returns before the stock is used, so the video stays available after this failure, unlike an
    // interstitial, which is used up.
    if (settings_.adBehaviour == AdBehaviour::Fails) {
        return failShow(AdKind::RewardedVideo, "the rewarded video failed to play");
    }
    rewardedFilled_ = false;
    begin(AdKind::RewardedVideo, placement);
}

void AdMediation::loadInterstitial() {
    if (!initialised_) {
        later(0.0, [this] { interstitialEvents_.loadFailed("ad mediation is not initialised"); });
        return;
    }
    // Asking again with one in stock just repeats the ready event; asking during a load does
    // nothing, as the pending load will report for both.
    if (interstitial_ == InterstitialState::Ready) {
        later(0.0, [this] { interstitialEvents_.ready(); });
        return;
    }
    if (interstitial_ == InterstitialState::Loading) return;
    interstitial_ = InterstitialState::Loading;
    later(settings_.adFillDelaySeconds, [this] {
        if (settings_.adBehaviour == AdBehaviour::Never) {
            interstitial_ = InterstitialState::Idle;
            interstitialEvents_.loadFailed("no fill");
        } else {
            interstitial_ = InterstitialState::Ready;
            interstitialEvents_.ready();
        }
    });
}

void AdMediation::showInterstitial() {
    if (!initialised_) return failShow(AdKind::Interstitial, "ad mediation is not initialised");
    if (showing()) return failShow(AdKind::Interstitial, "another ad is showing");
    if (interstitial_ != InterstitialState::Ready) return failShow(AdKind::Interstitial, "no interstitial is loaded");
    // Shown or not, a loaded interstitial is used up.
    interstitial_ = InterstitialState::Idle;
    if (settings_.adBehaviour == AdBehaviour::Fails) {
        return failShow(AdKind::Interstitial, "the interstitial failed to show");
    }
    begin(AdKind::Interstitial, "");
}

void AdMediation::begin(AdKind kind, const std::string& placement) {
    // Each show gets a new id, which its posted calls carry. A call left over from an earlier show
    // then fails the comparison in open() or tick() instead of driving the current one.
    show_ = Show{kind, placement, settings_.adDurationSeconds, false, false, nextShowId_++};
    const std::uint64_t id = show_.id;
    later(0.0, [this, id] { open(id); });
}

void AdMediation::open(std::uint64_t id) {
    if (show_.id != id || show_.kind == AdKind::None) return;
    show_.opened = true;
    if (show_.kind == AdKind::RewardedVideo) {
        rewarded_.opened();
        // The video was taken from stock in showRewardedVideo(), but listeners learn of it here,
        // after the opened event.
        rewarded_.availabilityChanged(false);
        rewarded_.started();
    } else {
        interstitialEvents_.opened();
        interstitialEvents_.showSucceeded();
    }
    later(0.0, [this, id] { tick(id); });
}

void AdMediation::tick(std::uint64_t id) {
    if (show_.id != id || show_.kind == AdKind::None || show_.reachedEnd) return;
    // Unscaled time keeps the ad running while the game's time scale is zero. One frame's delta is
    // subtracted per tick, so the duration holds only if a tick runs once a frame.
    if (!paused_) show_.remaining = std::max(0.0, show_.remaining - static_cast<double>(Time::unscaledDeltaTime()));
    // Closes at the halfway mark: a 30 second ad closes once 15 or fewer remain, before reachEnd()
    // could grant the reward.
    if (settings_.adBehaviour == AdBehaviour::ClosedEarly && show_.remaining <= settings_.adDurationSeconds / 2) {
        close();
        return;
    }
    if (show_.remaining <= 0.0) {
        reachEnd();
        return;
    }
    later(0.0, [this, id] { tick(id); });
}

void AdMediation::reachEnd() {
    // Set before the events, so a handler that calls close() is not logged as having closed early.
    show_.reachedEnd = true;
    if (show_.kind == AdKind::RewardedVideo) {
        rewarded_.ended();
        rewarded_.rewarded(AdReward{show_.placement, kRewardName, kRewardAmount});
    }
    // Headless runs have no one to dismiss the ad, so it closes itself; otherwise it stays up
    // until close() is called.
    if (Application::isHeadless()) close();
}

// Ignored until open() has run, so a show cannot be closed before its opened event.
void AdMediation::close() {
    if (show_.kind == AdKind::None || !show_.opened) return;
    if (show_.kind == AdKind::RewardedVideo && !show_.reachedEnd) {
        Log::info("rewarded video closed before its end: no reward");
    }
    finish();
}

// A click leaves the show running; rewarded videos ignore it.
void AdMediation::click() {
    if (show_.kind != AdKind::Interstitial || !show_.opened) return;
    later(0.0, [this] { interstitialEvents_.clicked(); });
}

void AdMediation::finish() {
    // Saved first because show_ is reset before the posted call runs. Clearing the state ahead of
    // the closed event lets its handler start another ad.
    const AdKind kind = show_.kind;
    show_ = Show{};
    later(0.0, [this, kind] {
        if (kind == AdKind::RewardedVideo) rewarded_.closed();
        else interstitialEvents_.closed();
    });
    // The next video starts loading only once this one is closed. Interstitials are not refilled:
    // the game has to call loadInterstitial() again.
    if (kind == AdKind::RewardedVideo) fillRewarded();
}

} // namespace engine::services
