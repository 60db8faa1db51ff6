#pragma once

#include "foundation/services/IAdsReward.h"

// The one way a rewarded-video button asks for its video: log the request, check the
// internet, show a ready video, else the no-ad popup and a "no_video" log. onRewarded always
// hears back, at the end of a frame: the video's result, or Failed when there was no internet
// or no video (the player has been told why by then). Grant the benefit only for Finished.
// The caller plays its own button sound.
class RewardedVideoRequest final {
public:
    enum class RequestLog { Logged, NotLogged };

    static void Show(VideoReason reason, IAdsReward::OnRewarded onRewarded, RequestLog log = RequestLog::Logged);
};
