#pragma once

#include "foundation/services/VideoReason.h"

#include <functional>

// A rewarded-video provider behind ZorvexRewardAds.
class IAdsReward {
public:
    using Action = std::function<void()>;
    using OnRewarded = std::function<void(ShowResult)>;

    virtual ~IAdsReward() = default;

    // onReady: a video became available; onClose: a video was closed.
    virtual void Init(Action onReady, Action onClose) = 0;
    virtual void Request() = 0;
    virtual bool IsReady() = 0;
    // onRewarded hears the result at the end of the frame in which the video ended.
    virtual void Show(Action onOpen, OnRewarded onRewarded, VideoReason reason) = 0;
    virtual void ApplicationPause(bool isPaused) = 0;
};
