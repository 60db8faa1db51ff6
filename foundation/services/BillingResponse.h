#pragma once

// The result codes a platform video plug-in reports to RewardCallBack; any other code is a
// failure.
struct BillingResponse final {
    static constexpr int OK = 0;
    static constexpr int USER_CANCELED = 1;
};
