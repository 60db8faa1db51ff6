#pragma once

#include "foundation/core/helpers/Singleton.h"
#include "foundation/services/IAdsReward.h"

// The rewarded-video facade every screen goes through; one per scene, all sharing the run's
// provider (IronSrcReward). Sets itself up once, when it starts or at its first use. A caller
// grants its benefit only for ShowResult::Finished. A shown video is answered once; a Show
// with no video to play, or before the facade has its provider, is never answered, so callers
// test IsReady first. Screens normally ask through RewardedVideoRequest, which adds the
// internet check and the no-ad popup.
class ZorvexRewardAds final : public Singleton<ZorvexRewardAds> {
public:
    using Action = IAdsReward::Action;
    using OnRewarded = IAdsReward::OnRewarded;

    void Init();
    bool IsReady();
    // Logs "video_ad" with the reason once the provider has the request, shown or not.
    void Show(Action onOpen, OnRewarded onRewarded, VideoReason reason);
    void Request();

    bool isInit() const { return isInit_; }
    int VideoNotReadyCount() const { return videoNotReadyCount_; }
    void SetVideoNotReadyCount(int count) { videoNotReadyCount_ = count; }

    void start() override;
    void onApplicationPause(bool paused) override;

private:
    IAdsReward* ironsourceRewardAds = nullptr;
    bool isInit_ = false;
    int videoNotReadyCount_ = 0;
};
