#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/services/AdMediation.h"
#include "foundation/services/IAdsReward.h"

#include <utility>
#include <vector>

// The rewarded-video provider over the ad-mediation SDK. One serves the whole run, whatever
// scenes come and go: it is a system of the runtime, so its SDK subscriptions and the results
// it still owes never outlive it or die with a scene.
//
// A result reaches its caller at the end of the frame in which the video closed or failed,
// and each shown video is answered once: the handler is handed over with its result, so a
// stray late event finds nobody to call. A show without a video to play is not answered at
// all (the callers test IsReady first and tell the player themselves).
class IronSrcReward final : public engine::EngineSystem, public IAdsReward {
public:
    // The run's provider, made on first use.
    static IronSrcReward& Instance();

    // The actions of the first call are kept; later calls change nothing.
    void Init(Action onReady, Action onClose) override;
    // Videos fill by themselves once the SDK is set up; only the second provider slot loads.
    void Request() override;
    bool IsReady() override;
    void Show(Action onOpen, OnRewarded onRewarded, VideoReason reason) override;
    void ApplicationPause(bool isPaused) override;

    bool isInitialised() const { return rewardBasedEventHandlersSet; }
    VideoReason reason() const { return reason_; }
    // Results waiting for the end of the frame.
    std::size_t pendingResults() const { return pending_.size(); }

    void endOfFrame() override;

private:
    engine::services::AdMediation& sdk();
    void subscribe();
    void deliver(ShowResult result);

    void OnOpened();
    void OnStarted();
    void OnEnded();
    void OnRewardedEvent(const engine::services::AdReward& reward);
    void OnClosed();
    void OnShowFailed(const std::string& description);
    void OnAvailabilityChanged(bool available);

    bool isRewarded = false;
    bool rewardBasedEventHandlersSet = false;
    Action OnAdsReady;
    Action OnAdsClose;
    Action OnAdsOpen;
    OnRewarded OnRewardedAction;
    VideoReason reason_ = VideoReason::X2_REWARD_DAILY_LOGIN;
    std::vector<std::pair<OnRewarded, ShowResult>> pending_;
};
