/*
 * Turns the SDK's rewarded-video events into a ShowResult for the caller. Show stores the handler
 * and clears isRewarded, the ended or rewarded event sets that flag, and the closed event reads it
 * to choose between Finished and Skipped. deliver moves the handler and its result into pending_,
 * and endOfFrame calls what has gathered there. Init has to run first, since it makes the
 * subscriptions on which the rest depends.
 */
#include "foundation/services/IronSrcReward.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Services.h"
#include "foundation/services/GoogleReward.h"
#include "foundation/services/ServiceKeys.h"

IronSrcReward& IronSrcReward::Instance() { return engine::Runtime::current().system<IronSrcReward>(); }

engine::services::AdMediation& IronSrcReward::sdk() { return engine::services::Services::current().ads(); }

void IronSrcReward::Init(Action onReady, Action onClose) {
    // Without this guard a second call would add the same handlers to the SDK's events again.
    if (rewardBasedEventHandlersSet) return;
    rewardBasedEventHandlersSet = true;
    OnAdsReady = std::move(onReady);
    OnAdsClose = std::move(onClose);
    if (!sdk().initialised()) sdk().init(ServiceKeys::AdsAppKey());
    subscribe();
    GoogleReward::Init();
}

void IronSrcReward::Request() {
    if (!GoogleReward::IsReady()) GoogleReward::LoadVideo();
}

void IronSrcReward::subscribe() {
    auto& events = sdk().rewardedVideo();
    events.opened.add(this, &IronSrcReward::OnOpened);
    events.started.add(this, &IronSrcReward::OnStarted);
    events.ended.add(this, &IronSrcReward::OnEnded);
    events.rewarded.add(this, &IronSrcReward::OnRewardedEvent);
    events.closed.add(this, &IronSrcReward::OnClosed);
    events.showFailed.add(this, &IronSrcReward::OnShowFailed);
    events.availabilityChanged.add(this, &IronSrcReward::OnAvailabilityChanged);
}

bool IronSrcReward::IsReady() { return sdk().isRewardedVideoAvailable(); }

void IronSrcReward::Show(Action onOpen, OnRewarded onRewarded, VideoReason reason) {
    // Stored even when no video is ready, so reason() tells the last reason asked for, not the
    // last one shown.
    reason_ = reason;
    if (!IsReady()) return;
    // Nothing calls the open action; it is kept with the request it came with.
    OnAdsOpen = std::move(onOpen);
    OnRewardedAction = std::move(onRewarded);
    isRewarded = false;
    sdk().showRewardedVideo(std::string(enumName(reason)));
}

void IronSrcReward::ApplicationPause(bool isPaused) { sdk().onApplicationPause(isPaused); }

void IronSrcReward::deliver(ShowResult result) {
    // The handler is empty when the caller gave none or its result was already handed over, as
    // when a close follows a failed show.
    if (!OnRewardedAction) return;
    pending_.emplace_back(std::move(OnRewardedAction), result);
    // A moved-from std::function is in an unspecified state, so it is emptied by hand to keep the
    // test above reliable.
    OnRewardedAction = nullptr;
}

void IronSrcReward::endOfFrame() {
    // A handler may ask for the next video at once; its answer belongs to a later frame.
    auto due = std::move(pending_);
    pending_.clear();
    // The loop walks due because a handler that led to deliver would append to pending_, and
    // growing the vector being walked would break the loop.
    for (auto& [handler, result] : due) handler(result);
}

void IronSrcReward::OnOpened() {
    isRewarded = false;
    engine::Log::info("RewardedVideoAdOpenedEvent");
}

void IronSrcReward::OnStarted() {
    isRewarded = false;
    engine::Log::info("RewardedVideoAdStartedEvent");
}

void IronSrcReward::OnEnded() {
    isRewarded = true;
    engine::Log::info("RewardedVideoAdEndedEvent");
}

void IronSrcReward::OnRewardedEvent(const engine::services::AdReward& reward) {
    engine::Log::info("RewardedVideoAdRewardedEvent ", reward.placement, "|", reward.name);
    isRewarded = true;
}

void IronSrcReward::OnClosed() {
    engine::Log::info("RewardedVideoAdClosedEvent");
    // Opened, started, ended, closed gives Finished; opened, started, closed gives Skipped.
    deliver(isRewarded ? ShowResult::Finished : ShowResult::Skipped);
    // Runs at once, ahead of the reward handler, which waits for endOfFrame.
    if (OnAdsClose) OnAdsClose();
    isRewarded = false;
}

void IronSrcReward::OnShowFailed(const std::string& description) {
    deliver(ShowResult::Failed);
    engine::Log::info("RewardedVideoAdShowFailedEvent ", description);
    isRewarded = false;
}

void IronSrcReward::OnAvailabilityChanged(bool available) {
    engine::Log::info("RewardedVideoAvailabilityChangedEvent ", available ? "True" : "False");
    if (available && OnAdsReady) OnAdsReady();
}
