#pragma once

#include "foundation/services/IAdsReward.h"

// The one way a rewarded-video button asks for its video: log the request, check the
// internet, show a ready video, else the no-ad popup and a "no_video" log. onRewarded hears
// only a video that was shown, at the end of the frame it closed or failed in; without
// internet or a video the player is told so by the box and onRewarded never runs, so a
// caller reacts once. Grant the benefit only for Finished. The caller plays its own button
// sound.
class RewardedVideoRequest final {
public:
    enum class RequestLog { Logged, NotLogged };

    static void Show(VideoReason reason, IAdsReward::OnRewarded onRewarded, RequestLog log = RequestLog::Logged);
};
