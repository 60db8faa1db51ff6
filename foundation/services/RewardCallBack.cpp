/*
 * Maps a billing response code to a ShowResult through a switch whose default is Failed, so an
 * unlisted code can't come out as Finished.
 */
#include "foundation/services/RewardCallBack.h"

#include "engine/core/Log.h"
#include "foundation/services/BillingResponse.h"

ShowResult RewardCallBack::ResultOf(int billResponse) {
    switch (billResponse) {
    case BillingResponse::OK: return ShowResult::Finished;
    case BillingResponse::USER_CANCELED: return ShowResult::Skipped;
    default: return ShowResult::Failed;
    }
}

void RewardCallBack::OnReward(int billResponse) {
    engine::Log::info("ENTER callback ShowVideoReward: ", billResponse);
    if (OnRewarded) OnRewarded(ResultOf(billResponse));
}

// Only logs; OnRewarded is not called from here.
void RewardCallBack::onError(std::string_view errorMessage) {
    engine::Log::info("ENTER callback onError: ", errorMessage);
}
