#pragma once

#include "engine/services/ServiceSettings.h"
#include "engine/core/Multicast.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::services {

struct AdReward {
    std::string placement;
    std::string name;
    int amount = 0;
};

struct RewardedVideoEvents {
    Multicast<void()> opened;
    Multicast<void()> started;
    Multicast<void()> ended;
    Multicast<void(const AdReward&)> rewarded;
    Multicast<void()> closed;
    Multicast<void(bool)> availabilityChanged;
    Multicast<void(const std::string&)> showFailed;
};

struct InterstitialEvents {
    Multicast<void()> ready;
    Multicast<void(const std::string&)> loadFailed;
    Multicast<void()> opened;
    Multicast<void()> showSucceeded;
    Multicast<void(const std::string&)> showFailed;
    Multicast<void()> clicked;
    Multicast<void()> closed;
};

enum class AdKind { None, RewardedVideo, Interstitial };

// The ad-mediation stand-in. Every event reaches its listeners on the main thread on a later
// frame than the call that caused it, timed in real seconds (so ads play on at time scale 0),
// and every show is answered: by closed, or by showFailed. The "adBehaviour" setting decides
// what happens:
//   available    rewarded: opened, availabilityChanged(false), started, then after the ad's
//                duration ended, rewarded, closed; interstitial: opened, showSucceeded, closed
//   never        nothing fills: rewarded videos stay unavailable, interstitial loads fail
//   fails        ads fill but every show answers showFailed
//   closedEarly  as available, but the ad is closed halfway: closed without ended or rewarded
// A shown ad is a full-screen placeholder with a count-down and a close button, drawn by the
// UI from showing() and remainingSeconds(); the button calls close(). Headless, nobody presses
// it, so a finished ad closes by itself; in a window the player closes it.
class AdMediation final {
public:
    explicit AdMediation(const ServiceSettings& settings);
    ~AdMediation();
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

    // Once per run; a second call is ignored. An empty key is refused with a warning, and the
    // stand-in serves ads anyway so that a desktop build without keys still plays.
    void init(const std::string& appKey);
    bool initialised() const { return initialised_; }
    // The phone going to the background: a playing ad's count-down holds.
    void onApplicationPause(bool paused);

    bool isRewardedVideoAvailable() const { return initialised_ && rewardedFilled_; }
    void showRewardedVideo(const std::string& placement);
    RewardedVideoEvents& rewardedVideo() { return rewarded_; }

    bool isInterstitialReady() const { return initialised_ && interstitial_ == InterstitialState::Ready; }
    void loadInterstitial();
    void showInterstitial();
    InterstitialEvents& interstitial() { return interstitialEvents_; }

    bool showing() const { return show_.kind != AdKind::None; }
    AdKind shownKind() const { return show_.kind; }
    double remainingSeconds() const { return show_.kind == AdKind::None ? 0.0 : show_.remaining; }
    // The placement the shown rewarded video was asked for (what it gives), empty otherwise.
    const std::string& shownPlacement() const { return show_.placement; }
    // The placeholder's close button. Closing a rewarded video before its end forfeits the reward.
    void close();
    // A tap on a shown interstitial.
    void click();

private:
    enum class InterstitialState { Idle, Loading, Ready };
    struct Show {
        AdKind kind = AdKind::None;
        std::string placement;
        double remaining = 0.0;
        bool opened = false;
        bool reachedEnd = false;
        std::uint64_t id = 0;
    };

    void later(double delaySeconds, std::function<void()> call);
    void failShow(AdKind kind, const std::string& reason);
    void fillRewarded();
    void begin(AdKind kind, const std::string& placement);
    void open(std::uint64_t id);
    void tick(std::uint64_t id);
    void reachEnd();
    void finish();

    ServiceSettings settings_;
    RewardedVideoEvents rewarded_;
    InterstitialEvents interstitialEvents_;
    bool initialised_ = false;
    bool paused_ = false;
    bool rewardedFilled_ = false;
    bool rewardedFilling_ = false;
    InterstitialState interstitial_ = InterstitialState::Idle;
    Show show_;
    std::uint64_t nextShowId_ = 1;
    // Scheduled calls hold this weakly: none runs after the stand-in is gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace engine::services
