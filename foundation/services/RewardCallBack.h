#pragma once

#include "foundation/services/IAdsReward.h"

#include <string_view>

// The bridge a platform-side video plug-in would call back through (the second provider path,
// GoogleReward). Nothing in the game creates one yet.
class RewardCallBack final {
public:
    IAdsReward::OnRewarded OnRewarded;

    // BillingResponse::OK is a whole video, USER_CANCELED a skipped one, any other code a
    // failure; the result goes to OnRewarded when one is set.
    void OnReward(int billResponse);
    void onError(std::string_view errorMessage);

    static ShowResult ResultOf(int billResponse);
};
